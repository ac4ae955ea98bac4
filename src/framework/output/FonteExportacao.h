#pragma once
// Rows of a listing as the exports read them: one row at a time, so a large listing is
// never held whole in memory by the export.
#include "framework/db/Consulta.h"

#include <QString>
#include <QVariant>

class TFonteExportacao {
public:
    virtual ~TFonteExportacao() = default;

    // (Re)starts before the first row; the fields are known from here on.
    virtual void abrir() = 0;
    // Moves to the next row; false past the last one.
    virtual bool proximo() = 0;
    virtual void fechar() {}
    virtual bool vazia() = 0;

    virtual int quantidadeCampos() const = 0;
    // Display label of the field (the column's name or header).
    virtual QString rotulo(int campo) const = 0;
    // Kind of the field's value in the current row.
    virtual TipoCampo tipo(int campo) const = 0;
    // Typed value of the current row; a null QVariant for a null value.
    virtual QVariant valor(int campo) const = 0;

    // Field index by label (case-insensitive); -1 when absent.
    int indiceCampo(const QString &nome) const;
};

// Opens the source for one export and closes it when the export ends, also by an error
// (an error while closing then is dropped: the first one is the one reported).
class TLeituraFonte {
public:
    explicit TLeituraFonte(TFonteExportacao &fonte) : m_fonte(fonte) { m_fonte.abrir(); }
    ~TLeituraFonte()
    {
        if (m_aberta) try {
                m_fonte.fechar();
            } catch (...) {
            }
    }
    TLeituraFonte(const TLeituraFonte &) = delete;
    TLeituraFonte &operator=(const TLeituraFonte &) = delete;
    void fechar()
    {
        m_aberta = false;
        m_fonte.fechar();
    }

private:
    TFonteExportacao &m_fonte;
    bool m_aberta = true;
};

// Kind of a value by its type (TipoCampo::Outro for an invalid one).
TipoCampo TipoDoValor(const QVariant &valor);

// The export text of a value of that kind:
//  text kinds: the text ("" for null); whole numbers and Booleans: the text ("0" for null,
//  "True"/"False"); decimals: "#0.00" with a decimal comma ("0,00" for null); date
//  "MM/dd/yyyy" ("01/01/1500"); time "hh:mm:ss" ("00:00:00"); date-time
//  "MM/dd/yyyy hh:mm:ss" ("01/01/1500 00:00"); any other kind "".
QString TextoCampoExportacao(TipoCampo tipo, const QVariant &valor);
QString TextoCampoExportacao(const TFonteExportacao &fonte, int campo);
