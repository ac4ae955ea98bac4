#pragma once
// A custom report as the designer keeps it: the `relatorio` row, its `menurel` entry (key
// "rel<code>") and the definition XML, saved and deleted each in one transaction.
#include "reports/custom/DadosRelatorioJasper.h"

#include <QString>

class TPastaTrabalhoRelatorio;

struct TRegistroRelatorio {
    int codigo = 0;            // 0 until the first save
    QString nome;              // `relatoriodes`, also the menu text ("Nome")
    QString arquivoJasper;     // `relatorioarqjasper` ("Arquivo Jasper")
    int grupo = 0;             // `menugrupo`: a menu group ("Menu Pai"), 0 none
    QString chave() const { return codigo > 0 ? QStringLiteral("rel%1").arg(codigo) : QString(); }
};

class TDMRelatorio {
public:
    // The report's rows; a report that does not exist raises.
    static TRegistroRelatorio Ler(int codigo);

    // "" or the message refusing the filter name: letters, digits and "_" only (they name
    // controls and report parameters), unique in the definition (the item itself excepted).
    static QString ValidarNomeFiltro(const TDadosRelatorioJasper &definicao, const QString &nome,
                                     const TItemRelatorioJasper *proprio = nullptr);
    // A lookup's SELECT must be one statement that only reads: the server runs it as a
    // subquery that returns no rows, in a read-only transaction of the console's login, before
    // anything is written. A refusal raises with the database's message.
    static void VerificarSelectBusca(const QString &nomeFiltro, const QString &sql);
    // Every check of a save, before any row is written ("Arquivo Jasper" a name inside the
    // report folder: no absolute path, no "..").
    static void Validar(const TRegistroRelatorio &registro, const TDadosRelatorioJasper &definicao);

    // Writes the report row, its menu row and the definition (through the working file of
    // the folder) in one transaction: all or nothing. A new report gets its code; on failure
    // the record is as it was before the call.
    static void Salvar(TRegistroRelatorio &registro, TDadosRelatorioJasper &definicao, const TPastaTrabalhoRelatorio &pasta);
    // Deletes the report and its menu entry in one transaction.
    static void Excluir(int codigo);

    // "..." of the designer: the name (without ".jasper") of a file in the program's
    // "relatorios" folder, relative to it; a file outside it (also through a link) raises.
    static QString NomeArquivoJasper(const QString &arquivoEscolhido);
};
