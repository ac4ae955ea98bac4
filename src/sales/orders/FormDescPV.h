#pragma once
// "Desconto de Pedido de Venda": the discount rules of orders (customer, rep and plan, each
// open when empty, and the maximum %). A register: a rule is found with "&Buscar", shown,
// then altered, deleted or a new one typed; a rule used by an order is no longer changed nor
// deleted. Customer, RCA and plan have their description and list button.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormDescPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDescPV(QWidget *pai = nullptr);

    enum class Estado { Consulta, Inclusao, Alteracao };
    Estado estado() const { return m_estado; }
    int RegraAtual() const { return m_codigo; }

    void tbNovoClick();
    // Alters the rule shown; a used one is refused. True when editing.
    bool tbAlterarClick();
    // Shows the rule, then alters it.
    bool tbAlterarClick(int codigo);
    // Saves; a refusal is shown as a warning (the field it names focused). True when saved.
    bool tbGravarClick();
    bool tbExcluirClick();
    // Gives up the typing: the rule shown before comes back.
    void tbCancelarClick();
    // The rules list (code, %, situation, customer, RCA, plan); the chosen one is shown.
    bool tbBuscarClick();
    // Shows a stored rule (consultation). False when there is none with the code.
    bool MostrarRegra(int codigo);

    QLineEdit *DBEditCli = nullptr;
    QLineEdit *EditCliDes = nullptr;
    QLineEdit *DBEditRca = nullptr;
    QLineEdit *EditRcaDes = nullptr;
    QLineEdit *DBEditPlpg = nullptr;
    QLineEdit *EditPlPgDes = nullptr;
    QLineEdit *DBEditPerc = nullptr;
    QLabel *LabelCodigo = nullptr;
    QLabel *LabelSituacao = nullptr;
    QPushButton *tbNovo = nullptr;
    QPushButton *tbAlterar = nullptr;
    QPushButton *tbGravar = nullptr;
    QPushButton *tbCancelar = nullptr;
    QPushButton *tbExcluir = nullptr;
    QPushButton *tbBuscar = nullptr;
    QPushButton *tbSair = nullptr;
    QPushButton *bbCli = nullptr;
    QPushButton *bbRCA = nullptr;
    QPushButton *bbPlpg = nullptr;

private:
    // An empty rule on the screen.
    void LimparRegra();
    void DefinirEstado(Estado estado);
    // The description of each code edit from its code (empty when none).
    void DescreverCodigos();
    int m_codigo = 0;
    Estado m_estado = Estado::Consulta;
};
