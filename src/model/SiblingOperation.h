#pragma once

#include <cstdint>

// What the sibling landscape program asked for when it started this one.
enum SiblingOperation : int32_t
{
    SiblingOperationNone = 0,
    SiblingOperationNew = 1, // a new design from the sibling's boundary file
    SiblingOperationEdit = 2 // edit a given design file
};

// Answers which operation is in force; the command line is the real source.
class SiblingOperationSource
{
public:
    virtual ~SiblingOperationSource() = default;
    virtual int32_t getHWZ6Operation() const = 0;
};

// A source that always answers the same operation.
class FixedSiblingOperation final : public SiblingOperationSource
{
public:
    explicit FixedSiblingOperation(int32_t operation = SiblingOperationNone) : Operation(operation) {}
    int32_t getHWZ6Operation() const override { return Operation; }
    int32_t Operation;
};
