#pragma once
// The accounting-entries file of the Dravel export, headless: one entry per open title of the
// period (`cpr`, status 'A'), then, for each document that settled it, its settlement entry
// (`sd.vw_cpr`) and its cash entry (`sd.vw_cxmv`). Before the file, the validation list names
// the parties whose titles lack a debit or a credit account.
//
// Everything is read in one read-only REPEATABLE READ snapshot, the titles and their
// settlements through server cursors (no query per title), side by side: the titles on a
// connection of their own in that snapshot, the settlements on the export's; the file is
// written while they are read. It is written aside and put in place only when complete: an
// error leaves an earlier file untouched.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TBancoDados;

struct TParametrosLancamentosDravel {
    QDate de, ate;
    int empresa = 0;             // the typed company; 0: every company of the user
    int usuario = 0;             // the user's party code: their companies (usuemp) when empresa is 0
    bool todasEmpresas = false;  // the built-in login: every company when empresa is 0
    QString pasta;               // folder of the file ("Local do Arquivo"); it must exist
    TBancoDados *banco = nullptr; // the connection to read on (none: the program's)
    // the validation list, line by line, written before the file is committed
    std::function<void(const QString &linha)> validacao;
    // the progress bar: its maximum (the number of titles), then each title done
    std::function<void(int maximo)> inicioProgresso;
    std::function<void(int feitos)> progresso;
};

struct TResultadoLancamentosDravel {
    QString arquivo;
    int linhas = 0;
    bool gerado = false; // false: no title in the period, no file
};

// "Exportacao_" + De "ddmmyyyy" + "_" + Até + ".txt" in the folder.
QString ArquivoLancamentosDravel(const QString &pasta, const QDate &de, const QDate &ate);
// The typed company code: a whole number, else 0 (every company).
int EmpresaDigitadaDravel(const QString &texto);
// "Arquivo exportado com sucesso em: " and the folder.
QString MensagemLancamentosExportados(const QString &pasta);

// The note with every run of line feeds and carriage returns made one blank.
QString ObservacaoDravel(const QString &texto);

// Writes the file; raises (Excecao) on an error, nothing then written under its name. A folder
// that does not exist is refused before anything is read ("Local Inexistente.").
TResultadoLancamentosDravel ExportarLancamentosDravel(const TParametrosLancamentosDravel &p);
