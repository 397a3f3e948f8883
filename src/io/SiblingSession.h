#pragma once

#include "model/SiblingOperation.h"

#include <string>
#include <utility>

// What the file handler needs of the sibling landscape program's session: whether the sibling
// started this program, with which operation and design path. The command line answers it.
class SiblingSession : public SiblingOperationSource
{
public:
    virtual bool isHWZ6Active() const = 0;
    virtual const std::string& getHWZ6FullPathAndFilename() const = 0;
};

// Tells the sibling program that the design file it handed over has been saved again (its
// data-change semaphore).
class SiblingDataChangeNotice
{
public:
    virtual ~SiblingDataChangeNotice() = default;
    virtual void ApplicationDataChange() = 0;
};

// A session fixed in advance, which counts the notices it is given: for tests, and for a program
// that has not read its command line.
class FixedSiblingSession final : public SiblingSession, public SiblingDataChangeNotice
{
public:
    FixedSiblingSession() = default;
    FixedSiblingSession(int32_t operation, std::string fullPathAndFilename)
        : Active(true), Operation(operation), FullPathAndFilename(std::move(fullPathAndFilename))
    {
    }

    bool isHWZ6Active() const override { return Active; }
    int32_t getHWZ6Operation() const override { return Operation; }
    const std::string& getHWZ6FullPathAndFilename() const override { return FullPathAndFilename; }
    void ApplicationDataChange() override { ++DataChangeNotices; }

    bool Active = false;
    int32_t Operation = SiblingOperationNone;
    std::string FullPathAndFilename;
    int DataChangeNotices = 0;
};
