#pragma once
// "Atualizar Custo" (formatualcusto): one product, a new cost and a period handed to the
// cost update (AtualizacaoCusto) once the user confirms with the password; "Retorno" shows
// the answer.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormAtualCusto;
inline TFormAtualCusto *FormAtualCusto = nullptr;

class TFormAtualCusto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtualCusto(QWidget *pai = nullptr);

    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditValor = nullptr;
    QDateEdit *DataInicial = nullptr;
    QDateEdit *DataFinal = nullptr;
    QPlainTextEdit *MemoRetorno = nullptr;
    QPushButton *tbAtualizar = nullptr;
    QPushButton *tbAjuda = nullptr;
    QPushButton *tbSair = nullptr;

    // "&Atualizar Custo": checks, password, call, answer. True when the server was called.
    bool AtualizarCusto();
    // The product edit left: its description, or empty when the company has no stock of it.
    void SairProduto();

private:
    TInstanciaJanela<TFormAtualCusto> m_instancia{FormAtualCusto, this};
};
