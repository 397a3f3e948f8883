/*
 * Supplies the fixtures declared in FileWorld.h: the hand-written text of a small design file, its
 * date lines and their headless-clock counterparts, a builder that puts the same design into the
 * global objects, and a one-substitution helper for deriving altered texts. Each text is a
 * function-local static, built once on first call and then shared by every caller.
 * BuildSmallDesign fills the problem, perimeter, layout and boundary in the same order as the
 * sections of the file text.
 */
#include "io/FileWorld.h"

#include "model/ClassFamilyDetails.h"

#include <gtest/gtest.h>

namespace support {

namespace {

// One value per line, each ending in CR LF.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    // Every line gets CR LF, the last one included, so a text always ends with a line break; an
    // empty list gives an empty string.
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

const std::string& SmallDesignDateLines()
{
    // These are the seventh and eighth lines of SmallDesignFile, so Replaced can find them there.
    static const std::string lines = Lines({"Date saved: 2004-11-30", "Time saved: 09:15:00"});
    return lines;
}

const std::string& FixedClockDateLines()
{
    static const std::string lines = Lines({"Date saved: 2005-06-01", "Time saved: 12:00:00"});
    return lines;
}

const std::string& SmallDesignFile()
{
    // Each perimeter row holds five values, and its last is 0 for the four frame pieces and 2 for
    // the two excluded cells at 600,300 and 1500,900; each layout row holds eight.
    static const std::string file =
        Lines({// header
               " 8 ", " 3 ", " 9 ", " 200 ", "Quarnel Paving Systems",
               "Copyright 2005 Quarnel Paving Systems. All rights reserved.", "Date saved: 2004-11-30",
               "Time saved: 09:15:00",
               // definition: Morvant, its three sizes, the largest not used, 3000 x 2000 mm
               "Problem Object Data", " 12 ", " 3 ", " 300 ", " 300 ", " 0 ", " 300 ", " 600 ", " 0 ",
               " 600 ", " 600 ", " 1 ", " 3000 ", " 2000 ",
               // the frame of a 9 x 6 grid of 300 mm cells, then two excluded cells
               "Perimeter Object Data", " 6 ",              //
               " 0 ", "-100 ", " 2700 ", " 100 ", " 0 ",    //
               " 0 ", " 1800 ", " 2700 ", " 100 ", " 0 ",   //
               "-100 ", "-100 ", " 100 ", " 2000 ", " 0 ",  //
               " 2700 ", "-100 ", " 100 ", " 2000 ", " 0 ", //
               " 600 ", " 300 ", " 300 ", " 300 ", " 2 ",   //
               " 1500 ", " 900 ", " 300 ", " 300 ", " 2 ",
               // the layout: X, Y, W, H, deleted, moveable, display, kind
               "Solution Object Data", " 3 ",                                //
               " 0 ", " 0 ", " 300 ", " 300 ", " 1 ", " 0 ", " 0 ", " 3 ",   //
               " 300 ", " 0 ", " 300 ", " 600 ", " 0 ", " 5 ", " 1 ", " 3 ", //
               " 900 ", " 600 ", " 600 ", " 600 ", " 1 ", " 0 ", " 0 ", " 3 ", "Solution GetState Var", " 1 ",
               // the polygon: tolerance, state, ppw, pph, three vertices, one recorded cell
               "Boundary Static data", " 18.9 ", " 2 ", " 7 ", " 8 ", "Boundary vertice list", " 3 ",
               " 100.5 ", " 200 ", " 2000 ", " 200 ", " 1000 ", " 1500.25 ",
               "Boundary user def perimeter paver list", " 1 ", " 600 ", " 300 ",
               // one circle with one recorded cell
               "Boundary vertice list", " 1 ", "Circle 1 static data", " 2 ", " 1500 ", " 1000 ", " 600 ",
               " 0 ", " 0 ", " 1 ", " 1500 ", " 900 ", "END OF FILE"});
    return file;
}

void BuildSmallDesign(Globals& world)
{
    ClassTheProblem& problem = world.CurrentProblem;
    // Each object is started anew before its items are added, so nothing from an earlier build
    // stays behind.
    problem.NewProblem();
    problem.SetFamily(FamilyMorvant);
    problem.NewPaverList();
    problem.AddNewPaver(300, 300, PaverStatusUse);
    problem.AddNewPaver(300, 600, PaverStatusUse);
    problem.AddNewPaver(600, 600, PaverStatusDontUse);
    // ASSERT_TRUE in a void function returns from BuildSmallDesign on failure, leaving the
    // perimeter, layout and boundary unbuilt.
    ASSERT_TRUE(problem.SetStoredDimensions(3000, 2000));

    ClassThePerimeter& perimeter = world.ThePerimeter;
    perimeter.NewPerimeter();
    perimeter.AddNewUserDefinedPerimeterPaver(600, 300, 300, 300);
    perimeter.AddNewUserDefinedPerimeterPaver(1500, 900, 300, 300);

    ClassTheSolution& layout = world.TheSolution;
    layout.NewSolution();
    layout.AddNewUserDefinedPaver(0, 0, 300, 300, 1, 0, 0, PaverKindField);
    layout.AddNewUserDefinedPaver(300, 0, 300, 600, 0, 1, 5, PaverKindField);
    layout.AddNewUserDefinedPaver(900, 600, 600, 600, 1, 0, 0, PaverKindField);
    layout.setState(SolutionStateSolved);

    ClassBoundary& boundary = perimeter.Boundary;
    // The boundary is emptied before the polygon and circle are written, since the frame built
    // above does not clear it.
    boundary.ClearAllPolys(true);
    boundary.WritePolyBoundaryData(18.9F, BoundaryFinished, 7, 8);
    boundary.WriteNewPolyBoundaryVerticeItem(100.5F, 200.0F);
    boundary.WriteNewPolyBoundaryVerticeItem(2000.0F, 200.0F);
    boundary.WriteNewPolyBoundaryVerticeItem(1000.0F, 1500.25F);
    boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(600.0F, 300.0F);
    // The circle list is sized first, so that circle 1 exists before its data and its recorded
    // cell are written.
    boundary.WriteNewCircleBoundaryList(1);
    boundary.WriteNewCircleBoundaryData(1, BoundaryFinished, 1500.0F, 1000.0F, 600.0F, 0, 0);
    boundary.WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(1, 1500.0F, 900.0F);
}

std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    // Only the first occurrence counts: Replaced("a b a", "a", "c") gives "c b a".
    const std::size_t at = text.find(from);
    // EXPECT_NE marks the test failed but lets it go on, so the text comes back unchanged rather
    // than cut at npos.
    EXPECT_NE(at, std::string::npos) << "no [" << from << "] in the text";
    if (at == std::string::npos) {
        return text;
    }
    return text.substr(0, at) + to + text.substr(at + from.size());
}

} // namespace support
