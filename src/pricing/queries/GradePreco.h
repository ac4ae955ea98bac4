#pragma once
// What the price windows share: a read-only grid filled from a query's rows, the search
// typed in a grid (the text kept, the statement moved onto the column, the pattern bound),
// and the code rows (edit, list button, description) of their filters.
#include <QChar>
#include <QList>
#include <QString>
#include <utility>

class QLineEdit;
class QTableWidget;
class QToolButton;
class QWidget;
class TConsulta;
class TCriadorLookup;

struct TColunaGradePreco {
    TColunaGradePreco() = default;
    TColunaGradePreco(QString campo_, QString titulo_, QString formato_ = {}, int largura_ = 0, bool direita_ = false, bool centro_ = false)
        : campo(std::move(campo_)), titulo(std::move(titulo_)), formato(std::move(formato_)), largura(largura_), direita(direita_), centro(centro_)
    {
    }
    QString campo;
    QString titulo;
    QString formato;            // numeric display format ("#,##0.00"); empty: the value's text
    int largura = 0;            // 0: the grid's own
    bool direita = false;       // right-aligned
    bool centro = false;
};

// The grid's columns and rows from the query (first row to last); a null value is empty.
void PreencherGradePreco(QTableWidget *grade, TConsulta &consulta, const QList<TColunaGradePreco> &colunas);
QTableWidget *CriarGradePreco(QWidget *pai, const QString &nome);

// The text typed in a grid column. The statement's compared expression and its order move
// onto the column (SQLOrdenadoPorCampo); the typed text reaches the database only as the
// bound pattern.
class TBuscaIncremental {
public:
    enum class Padrao { Contem, Pesquisa };   // "%" + text + "%", or PadraoPesquisa's
    explicit TBuscaIncremental(Padrao padrao = Padrao::Contem) : m_padrao(padrao) {}

    // A column entered: its field and kind; the text is emptied.
    void entrarColuna(const QString &campo, bool colunaTexto);
    // A key typed: false when it changes nothing (filtered out, or a blank on an empty text).
    bool teclar(QChar tecla);
    const QString &texto() const { return m_texto; }
    const QString &campo() const { return m_campo; }
    bool colunaTexto() const { return m_colunaTexto; }
    // The bound pattern of the text.
    QString padrao() const;
    // The statement searching and ordering by the column (descending when asked).
    QString sql(const QString &base, bool descendente) const;

private:
    Padrao m_padrao;
    QString m_campo;
    QString m_texto;
    bool m_colunaTexto = true;
};

// A filter's code row: the code edit (digits and comma), its list button and its read-only
// description, bound to the describe and list SELECTs (":0" first in both texts, the values
// of extras after it).
struct TLinhaCodigoPreco {
    QWidget *linha = nullptr;
    QLineEdit *codigo = nullptr;
    QToolButton *botao = nullptr;
    QLineEdit *descricao = nullptr;
    TCriadorLookup *lookup = nullptr;
    int valor() const;   // the code, 0 when empty
};
TLinhaCodigoPreco CriarLinhaCodigoPreco(QWidget *pai, const QString &nomeEdit, const QString &sqlDescricao, const QString &sqlLista);
