#pragma once

#include <optional>
#include <string>
#include <string_view>

class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;

// The four lines that explain how the estimated finished size of the patio is worked out.
struct EstimatedSizeTexts
{
    std::string lblSmallestPaver;
    std::string lblWidth;
    std::string lblHeight;
    std::string lblSummary;
};

// frmEstimatedSizeExplanation without its window: the explanation of the estimate shown beside the
// size in the status panel, from the layout when there is one, else from the perimeter grid.
class EstimatedSizeExplanation
{
public:
    static constexpr std::string_view Caption = "Quarnel Tessaly";
    static constexpr std::string_view Label1Text = "The estimate is derived as follows:-";
    static constexpr std::string_view OKCaption = "OK";

    EstimatedSizeExplanation(const ClassTheProblem& currentProblem, const ClassThePerimeter& thePerimeter,
                             const ClassTheSolution& theSolution);

    // Nothing while there is no perimeter grid to explain; the window then keeps what it shows.
    std::optional<EstimatedSizeTexts> Texts() const;

private:
    const ClassTheProblem& CurrentProblem;
    const ClassThePerimeter& ThePerimeter;
    const ClassTheSolution& TheSolution;
};
