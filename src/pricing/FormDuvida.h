#pragma once
// "Informações sobre o Preço do Produto.": the book, promotion, column and final price of a
// product's price, each in its own group; groups left empty are hidden. Esc or "&OK" closes it.
#include "framework/business/DuvidaPreco.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;

class TFormDuvida : public QDialog, public IFormDuvida {
    Q_OBJECT
public:
    explicit TFormDuvida(QWidget *pai = nullptr);

    void definirLivro(const QString &texto) override;
    void definirPromocao(const QString &texto) override;
    void definirColuna(const QString &texto) override;
    void definirInformacao(const QString &texto) override;
    void definirPreco(const QString &texto) override;
    void exibirModal() override;

    // shows the groups that have text and hides the others (exibirModal does it first)
    void ajustarGrupos();
    // MemoLivro, MemoCol and MemoPreco get a vertical scroll bar when they hold 8 lines or more
    void ajustarRolagem();

    QFrame *PanelLivro, *PanelPromocao, *PanelColuna, *PanelInfo, *PanelPrecoFinal;
    QPlainTextEdit *MemoLivro, *MemoPromo, *MemoCol, *MemoINFO, *MemoPreco;
};
