#pragma once
// Common ground of the search dialogs (TFormL, TFormL2, TFormL4, TFormLAvanc): a read-only
// grid DBGridB over the dialog's query QueryLoc (through DsLoc) and the status bar StatusBar1
// whose panel 0 names the searched column ("Busca por CÓDIGO:") and panel 1 holds the text
// typed so far. The user types into the grid: the dialog rewrites its SELECT so that the
// column under the cursor is the searched (upper-cased "like :0") and sorted one, and re-runs
// it with the typed text as the pattern (PadraoPesquisa.h). The SELECT must hold its search
// condition as "like :0" with an "order by" after it.
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/PadraoPesquisa.h"

#include <QColor>
#include <QStringList>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QTableView;
class QTimer;
class QVBoxLayout;
class TBarraStatus;
class TCampo;
class TDataSet;
class TFonteDados;

// Rows whose field, as text, equals the value are drawn in the colour.
struct TDestaqueLinha {
    QString campo;
    QString valor;
    QColor cor;
    // Several values, each with its colour (a status drawn per status): when given, a row whose
    // field equals valores[i] takes cores[i]; valor and cor are then not used.
    QStringList valores;
    QList<QColor> cores;
};

class TFormPesquisa : public QDialog {
    Q_OBJECT
public:
    // With a shared query the dialog works on it and leaves it open; otherwise it has its own.
    TFormPesquisa(QWidget *pai, const QString &nome, const QString &titulo, QSize tamanho, int larguraTexto,
                  TDataSet *consultaCompartilhada = nullptr, TFonteDados *fonteCompartilhada = nullptr);
    ~TFormPesquisa() override;

    QWidget *Panel1 = nullptr;
    QTableView *DBGridB = nullptr;
    TBarraStatus *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    TDataSet *QueryLoc = nullptr;
    TFonteDados *DsLoc = nullptr;

    TModeloDataSet *modelo() const { return m_modelo; }
    void definirColunas(const QList<TColunaGrade> &colunas);
    int quantidadeColunas() const;
    // The grid's selected column, -1 when none.
    int colunaSelecionada() const { return m_coluna; }
    // Another column selected runs the column-enter step (status bar, typing mode).
    void selecionarColuna(int coluna);
    TCampo *campoColuna(int coluna) const;
    QString tituloColuna(int coluna) const;

    ModoDigitacao modoDigitacao() const { return m_modo; }
    QString textoDigitado() const;

    // Colour of a row's text; an invalid colour draws the row normally.
    std::function<QColor(int linha)> corLinha;
    // Highlight rows by one field (TFormL, TFormL4).
    void definirDestaque(const TDestaqueLinha &destaque);
    bool destaqueAtivo() const { return m_destaqueAtivo; }

    // The typed key (a character, Enter '\r', Backspace '\b', Esc 27), as the grid's key press.
    void digitar(QChar tecla);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // A key the grid received (after the dialog's own key filter). By default (TFormL2, TFormL4):
    // Enter chooses as a double click does, Esc gives up, any other key searches at once.
    virtual void teclaDigitada(QChar tecla);
    // By default the clicked column becomes the searched and sorted one (OrdenarPesquisaPorColuna).
    virtual void tituloClicado(int coluna);
    virtual void duploClique() = 0;
    // Esc: by default the query is closed with the window.
    virtual void desistir();
    // Column entered: status bar and typing mode.
    virtual void colunaEntrou(int coluna);
    // Whether letters pass the numeric key filter.
    virtual bool letrasNoNumerico() const { return false; }

    // Backspace takes the last typed character off, a blank on an empty text is dropped, any
    // other key but Enter and Esc is added in capitals. False when the key changed nothing.
    bool editarTexto(QChar tecla);
    // The search of TFormL2, TFormL4 and TFormLAvanc: at once, on the selected column, with the
    // typed text; the SELECT is rewritten first when it searches another column.
    void buscarImediatamente();
    // Rewrites the SELECT to search and sort on the column (closes the query).
    void reescreverPara(int coluna, bool descendente);
    // Closes the query, binds ":0" to the pattern and opens it again with the controls disabled;
    // the grid keeps its selected column.
    void reabrirCom(const QString &padrao);
    // OrdenarPesquisaPorColuna on the clicked column, keeping the grid's column.
    void ordenarPorColuna(int coluna);
    void atualizarBarraColuna(int coluna);
    // The column the SELECT was last rewritten for (-1: none).
    virtual int colunaReescrita() const { return m_colunaReescrita; }
    virtual void definirColunaReescrita(int coluna) { m_colunaReescrita = coluna; }
    bool consultaPropria() const { return m_propria != nullptr; }

    ModoDigitacao m_modo = ModoDigitacao::Texto;

private:
    void aoMudarCorrente(int coluna);
    std::unique_ptr<TDataSet> m_propria;
    std::unique_ptr<TFonteDados> m_fontePropria;
    TModeloDataSet *m_modelo = nullptr;
    int m_coluna = -1;
    int m_colunaReescrita = -1;
    bool m_mantendoColuna = false;
    TDestaqueLinha m_destaque;
    bool m_destaqueAtivo = false;
};
