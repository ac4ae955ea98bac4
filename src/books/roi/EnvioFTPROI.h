#pragma once
// The ROI files sent to the tax authority's FTP server: one connection per file (login,
// MODE S, STOR replacing a file of that name, QUIT), explicit TLS (required unless the
// installation's setting "ROI/ExigirTLS" turns it off, when it is only used if the server
// offers it), time limits for connecting and for a silent server, a cancel asked between
// blocks. The password is used for the connection only: never stored, never logged, never
// sent in clear while TLS is required. Files over 2 MB are refused before connecting.
#include <QString>
#include <functional>

inline constexpr qint64 TamanhoMaximoArquivoROI = 2 * 1024 * 1024;

struct TConexaoFTPROI {
    QString host;                 // EditIP: a name or an address
    int porta = 21;
    QString usuario, senha;
    bool exigirTLS = true;        // refuse a server that does not offer TLS, before the login
    int segundosConexao = 20;     // to connect and log in
    int segundosSilencio = 30;    // the longest a server may stay silent
};

// "Enviando arquivo " + name; "Concluído."; "Transmissão concluída."
QString TextoEnviandoROI(const QString &nome);

// The installation's setting (the program's INI, key "ROI/ExigirTLS"): true unless it says
// "N", "0", "false" or "nao".
bool ExigirTLSROIInstalacao();

// Sends one file under its own name into the server's current folder. Raises (Excecao) with
// the reason and the server's own answer; cancelado (asked while the transfer runs) ends it.
// status gets, on the sending thread, the client's texts as the session goes (resolving and
// connecting, connected, logged in, transfer mode, sending, received, closing).
void EnviarArquivoFTPROI(const TConexaoFTPROI &conexao, const QString &arquivo, const std::function<bool()> &cancelado = {},
                         const std::function<void(const QString &)> &status = {});
