#pragma once
// One field of a dataset (TDataSet): a column of its SELECT, or a calculated field filled
// by the dataset's calculation handler. A field reads and writes the dataset's current row
// (while the dataset inserts or edits, the row being edited).
#include "framework/db/Consulta.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class TDataSet;

// Where a field's value comes from.
enum class OrigemCampo { Dados, Calculado };

class TCampo {
public:
    using Evento = std::function<void(TCampo &)>;

    TCampo(const TCampo &) = delete;
    TCampo &operator=(const TCampo &) = delete;

    const QString &nome() const { return m_nome; }
    TipoCampo tipo() const { return m_tipo; }
    OrigemCampo origem() const { return m_origem; }
    bool calculado() const { return m_origem == OrigemCampo::Calculado; }
    bool ehTexto() const { return m_tipo == TipoCampo::Texto; }
    bool ehNumero() const;
    bool ehBinario() const { return m_tipo == TipoCampo::Binario; }
    TDataSet *dataSet() const { return m_ds; }

    // Settings (kept across reopenings of the dataset).
    QString rotulo() const { return m_rotulo.isEmpty() ? m_nome : m_rotulo; }   // display label
    TCampo &definirRotulo(const QString &r) { m_rotulo = r; return *this; }
    bool obrigatorio() const { return m_obrigatorio; }
    TCampo &definirObrigatorio(bool o) { m_obrigatorio = o; return *this; }
    bool somenteLeitura() const { return m_somenteLeitura; }
    TCampo &definirSomenteLeitura(bool s) { m_somenteLeitura = s; return *this; }
    int tamanho() const { return m_tamanho; }                 // text size, 0 when free
    TCampo &definirTamanho(int t) { m_tamanho = t; return *this; }
    int larguraExibicao() const;                              // in characters
    TCampo &definirLarguraExibicao(int l) { m_largura = l; return *this; }
    const QString &formatoExibicao() const { return m_formato; }   // "#,##0.00", "00000000", "dd/mm/yyyy"
    TCampo &definirFormatoExibicao(const QString &f) { m_formato = f; return *this; }
    const QString &mascaraEdicao() const { return m_mascara; }
    TCampo &definirMascaraEdicao(const QString &m) { m_mascara = m; return *this; }
    int tag() const { return m_tag; }
    TCampo &definirTag(int t) { m_tag = t; return *this; }
    bool visivel() const { return m_visivel; }
    TCampo &definirVisivel(bool v) { m_visivel = v; return *this; }
    Qt::Alignment alinhamento() const;
    TCampo &definirAlinhamento(Qt::Alignment a) { m_alinhamento = a; return *this; }

    // Value of the current row.
    bool nulo() const { return !valor().isValid(); }
    QVariant valor() const;          // typed value, or an invalid QVariant when null
    QVariant valorAntigo() const;    // the value as read from the database (null for a new row)
    QString texto() const;           // "" for null; numbers with the decimal comma, no grouping
    QString textoExibicao() const;   // through the display format
    int inteiro() const;
    qlonglong grande() const;
    Decimal decimal() const;
    double real() const;
    bool logico() const;
    QDate data() const;
    QDateTime dataHora() const;

    // Writes the current row being inserted or edited (or, for a calculated field, the row
    // being calculated). The value is converted to the field's kind; a value that does not
    // convert raises "'x' is not a valid ... value". An invalid QVariant writes null.
    void definirValor(const QVariant &v);
    // The same from typed text (Brazilian numbers and dates); empty text writes null,
    // except into a text field, which keeps the empty text.
    void definirTexto(const QString &t);
    void limpar() { definirValor(QVariant()); }

    // Display text of any value of this field's kind (grids, listings).
    QString formatar(const QVariant &v) const;
    // Text of a value as it is typed (no grouping, no display format).
    QString textoDeEdicao(const QVariant &v) const;
    // A value of this field's kind from text; throws when it does not convert.
    QVariant converterTexto(const QString &t) const;
    QVariant converter(const QVariant &v) const;

    // Handlers: aoValidar runs with the new value in place and may raise to refuse it (the
    // old value is restored); aoMudar runs after a change.
    Evento aoValidar;
    Evento aoMudar;
    // The display text of a non-null value (formatar, textoExibicao), when the field shows
    // its values in a way of its own (a document punctuated); typing still sees the value.
    std::function<QString(const QVariant &)> aoObterTexto;

    // The control bound to the field (set by the data-aware binding); focar() gives it the
    // focus, bringing its tab page forward.
    void definirControle(QWidget *w);
    QWidget *controle() const;
    void focar() const;

private:
    friend class TDataSet;
    TCampo(TDataSet *ds, QString nome, TipoCampo tipo, OrigemCampo origem);

    TDataSet *m_ds;
    QString m_nome;
    TipoCampo m_tipo;
    OrigemCampo m_origem;
    int m_indice = -1;        // column of the result (data) or slot of the calculated values
    QString m_rotulo;
    bool m_obrigatorio = false;
    bool m_somenteLeitura = false;
    int m_tamanho = 0;
    int m_largura = 0;
    QString m_formato;
    QString m_mascara;
    int m_tag = 0;
    bool m_visivel = true;
    Qt::Alignment m_alinhamento;
    bool m_tipoFixado = false;   // the kind was declared, not read from the result
    QPointer<QWidget> m_controle;
};

// Null-aware comparison of two field values (Decimal, dates and texts by value).
bool ValoresIguais(const QVariant &a, const QVariant &b);
