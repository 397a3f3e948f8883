#pragma once

// The new-design wizard and the main window meet here. The main window starts the wizard; the
// wizard ends in exactly one of the two calls back.

// What the wizard calls when it ends.
class WizardHost
{
public:
    virtual ~WizardHost() = default;
    // After Finish, once the wizard's definition has been copied into the design in use.
    virtual void ProblemDefined() = 0;
    // After any page was cancelled or closed; the design in use is untouched.
    virtual void ProblemDefinitionCancelled() = 0;
};

// What the main window asks of the wizard.
class WizardLauncher
{
public:
    virtual ~WizardLauncher() = default;
    // Shows the first page, above the main window and without making it modal. The caller has
    // emptied the wizard's definition.
    virtual void ShowFirstPage() = 0;
};
