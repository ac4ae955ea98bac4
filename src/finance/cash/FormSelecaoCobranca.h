#pragma once
// The body the collection print windows share (slips, duplicatas, promissory notes): the
// header with its buttons, the filter grid the window fills, the selection with its mark
// column "chk" (double click flips a row, the mark title flips every row, another title
// searches its column) and the row count under the grid.
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"
#include "framework/grid/ModeloDataSet.h"

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

class TFormSelecaoCobranca : public TFormBase {
    Q_OBJECT
public:
    TFormSelecaoCobranca(const QString &objeto, const QString &titulo, const QString &cabecalho, QWidget *pai = nullptr);

    void MarcarLinha();
    void MarcarTodas();

    QLabel *PanelTitulo, *LabelQtde;
    QPushButton *tbSelecionar, *tbImprimir, *tbSair;
    QPushButton *tbAjuda;   // "A&juda": the window's help topic
    QHBoxLayout *Botoes;
    QGridLayout *Filtro;
    QTableView *DBGrid1;
    TListaSelecao Lista;

protected:
    // The grid's columns (the mark among them: its title marks every row) and the money columns' format.
    void DefinirColunas(const QList<TColunaGrade> &colunas, const QStringList &valores);
    // Opens the selection (the SELECT whole, its values); every row marked or none; "&Imprimir"
    // follows whether it holds rows.
    void AbrirSelecao(const TFiltroSQL &sql, bool marcadas);
    // Runs the print with the control disabled meanwhile (enabled again also when it raises).
    static void ComControleDesabilitado(QWidget *controle, const std::function<void()> &acao);
    bool m_titulo = false;
    int m_colunaMarca = 0;   // the grid column of the mark
};

// The selection a drawn page reads while it is drawn: set for the lifetime of this object.
class TDataSetEmImpressao {
public:
    TDataSetEmImpressao(TDataSet *&alvo, TDataSet &ds) : m_alvo(alvo) { m_alvo = &ds; }
    ~TDataSetEmImpressao() { m_alvo = nullptr; }
    TDataSetEmImpressao(const TDataSetEmImpressao &) = delete;
    TDataSetEmImpressao &operator=(const TDataSetEmImpressao &) = delete;

private:
    TDataSet *&m_alvo;
};
