#pragma once
// "Controle da Contagem de Estoque" (frmctrlcontagemest): opens an inventory of the logged
// company, full or rotating (the filters choosing its products), shows its items and
// finishes it, applied or not (AberturaInventario, FechamentoInventario).
#include "framework/core/Decimal.h"
#include "framework/forms/FormBase.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
struct TFiltroInventario;

class TFrmCtrlContagemEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCtrlContagemEst(QWidget *pai = nullptr);

    // The header and items of the inventory (0: none shown).
    void MostrarInventario(int inventario);
    int InventarioMostrado() const { return m_inventario; }
    void tbAbrirClick();
    void tbGravarClick();
    // "&Lista de Produtos" (zb_contagem_estoque_inventario) and "&Inventário" (zb_inventario)
    // of the shown inventory with the filter codes.
    void tbListaClick();
    // "&Buscar": the company's inventories, newest first; the chosen one is shown
    void tbBuscarClick();
    void tbInventarioClick();
    // A typed "Contagem 1" or "Contábil" of an item row: checked and written at once.
    bool GravarLinha(int linha);

    QLineEdit *EditContagem = nullptr;
    QLineEdit *EditDataAbertura = nullptr;
    QLineEdit *EditUsuario = nullptr;
    QLineEdit *EditSituacao = nullptr;
    QLineEdit *EditUltimaContagem = nullptr;
    QToolButton *tbAbrir = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbLista = nullptr;
    QToolButton *tbInventario = nullptr;
    QToolButton *tbSair = nullptr;
    QRadioButton *RadioNaoZerar = nullptr;
    QRadioButton *RadioZerar = nullptr;
    QCheckBox *CheckRotativo = nullptr;
    QGroupBox *GroupFiltros = nullptr;
    QLineEdit *EditForn = nullptr;
    QLineEdit *EditDep = nullptr;
    QLineEdit *EditSec = nullptr;
    QLineEdit *EditCat = nullptr;
    QLineEdit *EditSCat = nullptr;
    QLineEdit *EditApp = nullptr;
    QLineEdit *EditMarca = nullptr;
    QLineEdit *EditFam = nullptr;
    QLineEdit *EditPro = nullptr;
    QLineEdit *EditProDes = nullptr;   // with "VÁRIOS": the chosen codes separated by commas
    QCheckBox *CheckDispVenda = nullptr;
    QComboBox *ComboCondicao = nullptr;   // Todos, Estoque Positivo, Estoque Zero/Negativo
    QTableView *GridProdutos = nullptr;
    QTableView *GridLotes = nullptr;   // the lot lines of the current item's product
    // The lot lines of the product of the item row (typed ones written as GravarLinha does).
    void MostrarLotes(int linha);
    bool GravarLote(int linha);

private:
    TFiltroInventario filtro() const;
    QLineEdit *campoFiltro(const QString &membro) const;
    void atualizarEstado();
    void visualizar(const QString &relatorio);
    struct Linha {
        int produto = 0;
        QVariant contagem2;
        Decimal estoque, estoqueContabil;
    };
    QList<Linha> m_linhas;
    bool m_carregando = false;
    QStandardItemModel *m_itens = nullptr;
    struct LinhaLote {
        int produto = 0, lote = 0;
        QVariant contagem2;
        Decimal estoque;
    };
    QList<LinhaLote> m_lotes;
    QStandardItemModel *m_modeloLotes = nullptr;
    int m_inventario = 0;
    QString m_situacao;
};
