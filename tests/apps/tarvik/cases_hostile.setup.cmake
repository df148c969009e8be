# SPDX-License-Identifier: GPL-3.0-or-later
# Files made to hurt the case reader: a FIFO no program writes into, a row that
# its list does not hold, a text longer than a text box takes, a key of 100 000
# characters.
file(REMOVE ${DIR}/pipe.tvk)
execute_process(COMMAND mkfifo ${DIR}/pipe.tvk COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${DIR}/not-in-list.tvk "Tarvik design case 1\nForm1.V = \"31\"\nForm1.List1 = row \"XYZ-999\"\n")
string(REPEAT "3" 32768 longText)
file(WRITE ${DIR}/too-long.tvk "Tarvik design case 1\nForm1.V = \"${longText}\"\n")
string(REPEAT "W" 100000 longKey)
file(WRITE ${DIR}/long-key.tvk "Tarvik design case 1\nForm1.${longKey} = \"1\"\n")
