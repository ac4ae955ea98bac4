#pragma once
// The "|"-record file of the electronic fiscal book, headless: the line format (every field
// followed by "|", CR LF at the end, CP1252), the field patterns, the record counters and
// block 9, which counts every line written.
//
// Every field is cleaned before it is written: a "|", CR or LF inside a value becomes a blank,
// so no field can shift and the counts of block 9 always match the lines.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// One entry of the record counters: block letter, record code and how many were written.
struct TLista {
    QString bloco;
    QString registro;
    int quantidade = 0;
};

// The record counters of one file, in the order of first use.
class TContadorRegistros {
public:
    // Adds 1 to the record's counter; a new code gets an entry at the end.
    void ContarRegistro(const QString &bloco, const QString &registro);
    // The sum of the counts of the block's entries.
    int TotalRegistrosBloco(const QString &bloco) const;
    // The sum of all counts.
    int TotalRegistrosArquivo() const;
    const QList<TLista> &lista() const { return m_lista; }

private:
    QList<TLista> m_lista;
};

// A text field with "|", CR and LF replaced by blanks.
QString CampoLFPD(const QString &valor);
// An amount with the decimal comma, no thousands separator, rounded half away from zero
// ("0.00" with 2 decimals: 12,50; 0,00).
QString ValorLFPD(const Decimal &valor, int casas = 2);
// A whole number zero-filled to the given number of digits ("0000000000").
QString CodigoLFPD(qlonglong valor, int digitos);
// A code given as text (digits only) zero-filled to the given number of digits.
QString CodigoTextoLFPD(const QString &digitos, int largura);
// A date "ddmmyyyy"; an invalid date gives an empty field.
QString DataLFPD(const QDate &data);
// The text of "Outros créditos" or "Saldo credor": a decimal number with the decimal comma
// and no thousands separator; anything else counts as 0.
Decimal LerValorDigitadoLFPD(const QString &texto);

// Appends one field of a line and the "|" after it (separators inside the field made blanks).
void AcrescentarCampoLFPD(QString &linha, const QString &valor);
// The same field appended to a line kept as CP1252 bytes, from the server's UTF-8 text of a
// column (TConsulta::textoServidor): the bytes of a plain ASCII text are copied as they are.
void AcrescentarCampoLFPD(QByteArray &linha, QByteArrayView utf8);
// One line in CP1252: "|", each field cleaned and followed by "|", then CR LF.
QByteArray LinhaLFPD(const QStringList &campos);

// Writes the lines and keeps their counters.
class TEscritorLFPD {
public:
    explicit TEscritorLFPD(QIODevice &saida) : m_saida(saida) {}

    // Counts the record under its block, then writes the line with its fields.
    void gravar(const QString &bloco, const QStringList &campos);
    // Counts and writes the block's closing x990 with the block's total (itself included).
    void encerrarBloco(const QString &bloco);
    // For each counter present now, counts one 9900 and writes its 9900 line.
    void GravarRegistros9900();
    // Block 9 whole: 9001, the 9900 lines, 9990 and 9999.
    void gravarBloco9();

    const TContadorRegistros &contadores() const { return m_contadores; }
    int linhas() const { return m_linhas; }

private:
    void escreverLinha(const QStringList &campos);
    QIODevice &m_saida;
    TContadorRegistros m_contadores;
    int m_linhas = 0;
};
