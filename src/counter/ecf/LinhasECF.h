#pragma once
// The lines of the fiscal printer's monthly files as rows of the system's tables, without the
// database: the SPED block-C records ("|C460|2D|00|...|") walked field by field, and the
// Sintegra fiscal-printer records (60M, 60A, 60D, 60I, 60R, 75) read at fixed positions. A
// field that must hold a number and does not raises (Excecao) with its text.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The month of an import: its first and last day.
struct TPeriodoECF {
    QDate inicio, fim;
    static TPeriodoECF DoMes(int mes, int ano);
};

// A row to write: the table, its columns and their values, in order.
struct TLinhaECF {
    QString tabela;
    const QStringList *colunas = nullptr;
    QVariantList valores;
};

// The next field of a SPED line: drops the leading "|", takes the text up to the next "|" and
// leaves the rest from that "|" on.
QString ProximoCampoSPED(QString &resto);

// What the records of a SPED file carry to the next ones: the serial of the last C400, the day
// of the last C405, the coupon number of the last C460.
struct TContextoSPED {
    QString serie;
    QDate diaReducao;
    QString numeroCupom;
};

// The row of a SPED line (nothing for a record not imported). cfop: the import CFOP; a file
// read as it was found (arquivoExistente) gives C470 and C490 their own CFOP and stores a
// CPF/CNPJ of zeros as empty.
std::optional<TLinhaECF> LerLinhaSPED(const QString &linha, TContextoSPED &contexto, const TPeriodoECF &periodo, int cfop, bool arquivoExistente);

// The row of a Sintegra line, without the import number (nothing for other records). A rate
// that is no number ("F   ", "I   ", "N   ", "CANC") is stored as 12.00, as ever; the four
// characters of every tax code are kept as read in the rate's code column (..._staliqcod), so
// the Sintegra file writes them back unchanged.
std::optional<TLinhaECF> LerLinhaSintegra(const QString &linha);
