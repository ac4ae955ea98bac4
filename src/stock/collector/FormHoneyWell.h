#pragma once
// "HoneyWell" (formhoneywell, menu "Contagem - HoneyWell"): counting goods with a handheld
// barcode collector in keyboard mode. "&Iniciar" starts the user's count; each barcode read
// and quantity confirmed with Enter stores one line at once (ContagemColetor); "&Finalizar"
// finishes it, or cancels a count without lines. An open count is resumed when the window opens.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TFormHoneyWell : public TFormBase {
    Q_OBJECT
public:
    explicit TFormHoneyWell(QWidget *pai = nullptr);

    void IniciarClick();
    // The finish question and its cancel question; true when the count is no longer open.
    bool FinalizarClick(bool saindo = false);
    // The barcode edit left with text: the product shown, or the red "not found" texts.
    void SairCodigoBarras();
    // Enter in the quantity: the line stored when it may be.
    void ConfirmarQuantidade();
    int Contagem() const { return m_contagem; }

    QLineEdit *EditCodBarra = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditProduto = nullptr;
    QLineEdit *EditContinuacao = nullptr;
    QLineEdit *EditEmbalagem = nullptr;
    QLineEdit *EditUn = nullptr;
    QLineEdit *EditMult = nullptr;
    QLabel *LabelNumero = nullptr;
    QLabel *LabelItens = nullptr;
    QToolButton *btIniciar = nullptr;
    QToolButton *btFinalizar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void mostrarContagem(int numero, int itens);
    void limparProduto();
    void coresNaoLocalizado(bool naoLocalizado);
    int m_contagem = 0;
    int m_itens = 0;
    int m_produto = 0;
    int m_embalagem = 0;
};
