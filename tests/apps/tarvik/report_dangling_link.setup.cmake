# SPDX-License-Identifier: GPL-3.0-or-later
# The report's name is a link to a file in a folder that does not exist.
file(REMOVE ${DIR}/tarvik.doc)
file(CREATE_LINK ${DIR}/missing/tarvik.doc ${DIR}/tarvik.doc SYMBOLIC)
