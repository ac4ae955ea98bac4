#pragma once
// "Sequencia de notas fiscais": a company's number series (layout, number, series) and the
// fiscal operations that use it. The window binds the controls; the rules are SerieNotas.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/SerieNotas.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormEL : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEL(QWidget *pai = nullptr);

    QComboBox *ComboLayout = nullptr;   // the series' layout: chosen, required
    QLineEdit *EditNumero = nullptr, *EditSerie = nullptr, *EditOpnf = nullptr, *EditOpnfDes = nullptr, *EditVendeCpf = nullptr;
    QPushButton *BotaoNovo = nullptr, *BotaoGravar = nullptr, *BotaoBuscar = nullptr, *BotaoSair = nullptr;
    QTableWidget *GridOperacoes = nullptr;

    // "&Novo": an empty series of the logged company, no layout chosen.
    void Novo();
    // The series of the layout chosen, with its operations.
    void Carregar(int layout);
    // Enter in "Vende Para CPF": the operation into the list (saved with the series).
    void AdicionarOperacao();
    // "&Gravar": the series and its operations in one transaction; a refusal keeps what was typed.
    bool Gravar();
    const TSerieNotas &Serie() const { return m_serie; }

private:
    void limpar();
    void mostrarOperacoes();
    TSerieNotas m_serie;
};
