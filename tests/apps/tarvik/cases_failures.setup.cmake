# SPDX-License-Identifier: GPL-3.0-or-later
# Files that are no case Tarvik can open, and one case without most of its fields.
file(WRITE ${DIR}/notes.tvk "Shopping list\nmilk\n")
file(WRITE ${DIR}/newer.tvk "Tarvik design case 3\nForm1.V = \"31\"\n")
file(WRITE ${DIR}/unreadable.tvk "Tarvik design case 1\nForm1.V = \"31\"\nForm1.Text7 = 850\n")
file(WRITE ${DIR}/unknown.tvk "Tarvik design case 1\nForm1.V = \"31\"\nForm1.Text99 = \"1\"\n")
string(ASCII 255 notUtf8)
file(WRITE ${DIR}/latin1.tvk "Tarvik design case 1\nForm1.V = \"3${notUtf8}\"\n")
file(WRITE ${DIR}/partial.tvk "Tarvik design case 1\nForm1.V = \"31\"\nForm1.Option1 = option Form1.Option2\nForm1.Text7 = \"850\"\n")
# Over 1 MiB: refused before it is read whole.
string(REPEAT "# a comment line of 32 bytes ...\n" 32769 comments)
file(WRITE ${DIR}/large.tvk "Tarvik design case 1\n${comments}")
