#pragma once
// The item insert dialog of the counter product search: the product chosen, its price, stock,
// quantity-discount band, sale price and final value with ST; "Incluir" (Enter in the
// quantity) hands the item to the order window's IncluirItem and closes; Esc adds nothing.
#include "counter/BuscaProBalcao.h"
#include "counter/InsercaoItemBalcao.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormPVBalcaoBuscaProInsert : public QDialog {
    Q_OBJECT
public:
    TFormPVBalcaoBuscaProInsert(const TContextoItemPedido &ctx, const TLinhaBuscaPro &produto,
                                std::function<void(const TInsercaoItemBalcao &)> incluir, QWidget *pai = nullptr);

    // On showing: the price row, the fields, the tax warnings, the band of the quantity.
    void CarregarDadosDoItem();
    void ExibirFotoProduto(const QString &arquivo);
    void Button1Click();
    const TInsercaoItemBalcao &dados() const { return m_dados; }
    bool fotoCarregada() const { return m_fotoCarregada; }

    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditEmbDes = nullptr, *EditUn = nullptr, *EditMaster = nullptr;
    QLineEdit *EditEstoqueGerencial = nullptr, *EditEstoqueContabil = nullptr, *EditPromocao = nullptr, *EditDescQtdeCod = nullptr;
    QLineEdit *EditPercDesc = nullptr, *EditPercAum = nullptr, *EditVlUnit = nullptr, *EditVlProduto = nullptr;
    QLineEdit *EditQtde = nullptr, *EditPercDescAplicado = nullptr, *EditVlVenda = nullptr, *EditPviVlFinal = nullptr;
    QPushButton *bbDescQtde = nullptr, *bbOrigemPreco = nullptr, *Button1 = nullptr;
    QLabel *ImgFotoProduto = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void MostrarValores();
    void AtualizarFinal();
    TContextoItemPedido m_ctx;
    TLinhaBuscaPro m_produto;
    std::function<void(const TInsercaoItemBalcao &)> m_incluir;
    TInsercaoItemBalcao m_dados;
    bool m_carregado = false;
    bool m_fotoCarregada = false;
};
