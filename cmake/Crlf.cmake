# Copies a text file with Windows line ends, for the Windows download:
#   cmake -DIN=FILE -DOUT=FILE -P Crlf.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
