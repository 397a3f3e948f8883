#pragma once

#include <string>

namespace support {

// What the user is told when a print job fails, word for word.
inline const std::string PrinterErrorText = "A printer error has occurred\r\n"
                                            "\r\n"
                                            "Either the printer has failed, or you do not have the necessary "
                                            "permissions to access it.\r\n"
                                            "\r\n"
                                            "The printout has been cancelled.";

} // namespace support
