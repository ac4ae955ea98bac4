#pragma once
// "Desagregação" (formdesagregacao): the updated entry invoices of the user's companies with
// main products not yet disaggregated, marked in the first column; the items of the current
// invoice (those with cuts in blue) and the cuts of the current item; "&Liberar" disaggregates
// the marked invoices (DesagregarNotas).
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/disaggregation/Desagregacao.h"

#include <QColor>

class QTableView;
class QTableWidget;
class QToolButton;
class TGridCustomizado;

class TFormDesagregacao;
inline TFormDesagregacao *FormDesagregacao = nullptr;

class TFormDesagregacao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDesagregacao(QWidget *pai = nullptr);

    TDataSet QueryFornNF;
    TFonteDados DSFornNF;
    QToolButton *tbSelecionar = nullptr, *tbLiberar = nullptr, *tbSair = nullptr;
    QTableView *DBGridFornNF = nullptr;
    QTableWidget *DBGridItens = nullptr, *DBGrid1 = nullptr;
    TGridCustomizado *GridCustomizado = nullptr;

    int topicoAjudaJanela() const override { return 54; }
    void tbSelecionarClick();
    void tbLiberarClick();
    QList<int> Marcadas() const;
    // The invoice at the row: its items; the item at the row: its cuts.
    void MostrarItens(int linhaNota);
    // the font colour of an item row: blue when its product has cuts
    QColor CorItem(int linha) const;
    void MostrarCortes(int linhaItem);

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void fecharLista();
    int m_nota = 0;
    QList<TItemDesagregacao> m_itens;
    TInstanciaJanela<TFormDesagregacao> m_instancia{FormDesagregacao, this};
};
