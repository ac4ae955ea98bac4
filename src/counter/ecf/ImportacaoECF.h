#pragma once
// The import of the fiscal printer's SPED and Sintegra data of a month into the system's
// tables. A file lands whole or not at all: its rows, and the removal of the earlier import of
// the same month and printer the user agreed to replace, commit in one transaction; any error
// rolls it back and the earlier rows stay. The files the printer generates go to the work
// folder (PastaTrabalhoECF).
#include "framework/core/Excecao.h"
#include "counter/ecf/LinhasECF.h"

#include <QList>
#include <QString>

class IImpressoraFiscal;
class TConexaoServico;

// The user's folder for the fiscal printer's files.
QString PastaTrabalhoECF();

// The CFOPs of the company's fiscal-coupon sales in the period, and the first of them (0: none).
QList<int> CFOPsCupons(const TConexaoServico &conexao, int empresa, const TPeriodoECF &periodo);
int PrimeiroCFOPCupons(const TConexaoServico &conexao, int empresa, const TPeriodoECF &periodo);

// Whether SPED rows of the period and printer exist; the import number of the earlier
// Sintegra import of the period and printer (0: none).
bool ExisteImportacaoSPED(const TConexaoServico &conexao, const TPeriodoECF &periodo, const QString &serie);
int ImportacaoSintegraExistente(const TConexaoServico &conexao, const TPeriodoECF &periodo, const QString &serie);

// Reads a SPED records file in one transaction, first removing the SPED rows of the period and
// the printer serieSubstituida (empty: none). Raises "Erro ao escrever dados da impressora na
// Base de Dados." with the error's text; nothing is then written or removed. Returns the rows.
int GravarArquivoSPED(const TConexaoServico &conexao, const QString &arquivo, const TPeriodoECF &periodo, int cfop, bool arquivoExistente,
                      const QString &serieSubstituida);
// What the month-by-month import of a printer checks inside the file's transaction: the
// company's ecf row of the serial is locked (two workstations importing one printer take
// turns) and the serial's latest imported day is read again under the lock.
struct TGuardaImportacaoSintegra {
    int empresa = 0;
    QString serie;
    QDate inicioMes;   // the month the file holds
};
// The month of the guard was imported meanwhile (or before): nothing was written.
class ErroMovimentoJaImportadoECF : public Excecao {
public:
    using Excecao::Excecao;
};

// Reads a Sintegra file in one transaction, first removing the import arquivoSubstituido (0:
// none); with a guard, under the printer's lock, refusing a month already imported
// (ErroMovimentoJaImportadoECF). Raises the error's text; nothing is then written or removed.
// Returns the import number drawn (0 for an empty file).
int GravarArquivoSintegra(const TConexaoServico &conexao, const QString &arquivo, int arquivoSubstituido,
                          const TGuardaImportacaoSintegra *guarda = nullptr);

// The three imports of the utility, with their questions and messages.
void ImportarSPEDImpressora(int mes, int ano, IImpressoraFiscal &impressora);
void ImportarArquivoSPED(int mes, int ano, const QString &arquivo, const QString &serie);
void ImportarArquivoSintegra(int mes, int ano, const QString &arquivo, const QString &serie);
