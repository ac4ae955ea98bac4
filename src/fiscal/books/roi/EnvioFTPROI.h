#pragma once
// The ROI files sent to the tax authority's FTP server: one connection per file (login,
// MODE S, STOR replacing a file of that name, QUIT), explicit TLS when the server offers it (or
// required by the setting), time limits for connecting and for a silent server, a cancel
// asked between blocks. The password is used for the connection only: never stored, never
// logged. Files over 2 MB are refused before connecting.
#include <QString>
#include <functional>

inline constexpr qint64 TamanhoMaximoArquivoROI = 2 * 1024 * 1024;

struct TConexaoFTPROI {
    QString host;                 // EditIP: a name or an address
    int porta = 21;
    QString usuario, senha;
    bool exigirTLS = false;       // refuse a server that does not offer TLS
    int segundosConexao = 20;     // to connect and log in
    int segundosSilencio = 30;    // the longest a server may stay silent
};

// "Enviando arquivo " + name; "Concluído."; "Transmissão concluída."
QString TextoEnviandoROI(const QString &nome);

// Sends one file under its own name into the server's current folder. Raises (Excecao) with
// the reason and the server's own answer; cancelado (asked while the transfer runs) ends it.
void EnviarArquivoFTPROI(const TConexaoFTPROI &conexao, const QString &arquivo, const std::function<bool()> &cancelado = {});
