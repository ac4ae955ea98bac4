#pragma once
// "Contagem de Estoque" (frmcontagemest): a counter types count 1 or 2 of the company's open
// inventory. "&Nova" takes the count (ContagemInventario: one user per count) and lists the
// inventory's products; "&Gravar" saves the typed list at once and frees the count; giving
// up or closing frees only the user's own hold.
#include "framework/forms/FormBase.h"
#include "stock/counts/ListaContagem.h"

#include <QColor>

class ErroFiltroInventario;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFrmContagemEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmContagemEst(QWidget *pai = nullptr);

    void tbNovaClick();
    void tbGravarClick();
    // prints the list (loaded for the print when it is not): "ContagemEst" with the stock
    // when "Imprime Estoque" is ticked, else "Contagem"
    void tbImprimirClick();
    QColor CorQtde(int linha) const;
    // Esc while typing: the give-up question; true when it gave up.
    bool Desistir();
    bool Digitando() const { return m_digitando; }
    int ContagemEscolhida() const;

    QToolButton *tbNova = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;
    QGroupBox *GroupFiltros = nullptr;
    QLineEdit *EditForn = nullptr;
    QLineEdit *EditFornDes = nullptr;
    QLineEdit *EditDep = nullptr;
    QLineEdit *EditSec = nullptr;
    QLineEdit *EditCat = nullptr;
    QLineEdit *EditSCat = nullptr;
    QLineEdit *EditMarca = nullptr;
    QLineEdit *EditFam = nullptr;
    QCheckBox *CheckDispVenda = nullptr;
    QCheckBox *CheckImprimeEstoque = nullptr;
    QRadioButton *RadioContagem1 = nullptr;
    QRadioButton *RadioContagem2 = nullptr;
    QComboBox *ComboOrdem = nullptr;
    QCheckBox *CheckCrescente = nullptr;
    QComboBox *ComboCondicao = nullptr;
    QTableView *GridProdutos = nullptr;
    QStandardItemModel *Itens = nullptr;

protected:
    int topicoAjudaJanela() const override { return 108; }
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormShow(QObject *sender) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    TFiltroListaContagem filtro() const;
    void carregar(int inventario);
    void definirDigitando(bool digitando);
    void colorirQtde();
    void mostrarErroFiltro(const ErroFiltroInventario &e);
    bool verificarLinha(int linha);
    bool editandoLinha() const;
    bool gravar();
    void liberar();
    QList<TLinhaListaContagem> m_linhas;
    int m_inventario = 0;
    int m_contagemTomada = 0;
    bool m_digitando = false;
    bool m_verificando = false;
};
