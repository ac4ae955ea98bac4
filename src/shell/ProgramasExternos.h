#pragma once
// Sibling programs: separate executables in the program's folder, started with the
// connection and the session on their command line, and the check whether one runs.
#include <QString>
#include <QStringList>
#include <optional>

class TDadosConexao;

struct ProgramaExterno {
    QString chave;     // menu key
    QString arquivo;   // executable file in the program's folder
    bool unico;        // started only while no process of that file runs
};

// The sibling program of a menu key (lower case): the system's own list, then the ones
// modules registered; none when the key names no sibling program.
std::optional<ProgramaExterno> ProgramaExternoDaChave(const QString &chave);
// Another sibling program under a menu key of its own (a plain lower-case key).
void RegistrarProgramaExterno(const QString &chave, const QString &arquivo, bool unico);
void RemoverProgramaExterno(const QString &chave);

// The nine arguments of a sibling program: server, port, database user, an empty argument
// where a password once went (the sibling reads the password from the same libpq service
// as we do), database, company, employee, login, and the extra argument.
QStringList ArgumentosProgramaExterno(const TDadosConexao &conexao, const QString &extra);

// Starts the program file of the program's folder (no shell: the arguments go as they are)
// and does not wait for it. Raises when the connection data is missing, when the file is
// not there, or when it cannot be started.
void ExecutarProgramaExterno(const QString &arquivo, const QString &extra = QString());

// Starts the program file of a folder of the program's folder ("" for the program's folder
// itself) with its own argument list, and does not wait for it. Folder and file are plain
// names; the arguments go as they are. Raises when the file is not there or cannot start.
void ExecutarProgramaPasta(const QString &subpasta, const QString &arquivo, const QStringList &argumentos);

// Whether the program file is in the program's folder (a plain file name only).
bool ProgramaExternoPresente(const QString &arquivo);

// Whether a process of that executable runs, the file name compared without case (for a
// script, the name it was started by).
bool ProgramaEmExecucao(const QString &arquivo);
