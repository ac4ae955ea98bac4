#pragma once
// "Manutenção de Contas Gerênciais" and "Manutenção de Grupo de Contas": the management
// accounts that classify titles, documents and cash movements, and their groups. The system
// account "ESTORNO BAIXA" is shown but never altered or deleted; an account in use, or a group
// with accounts, cannot be deleted (the database checks it again when the row goes).
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormConta;
inline TFormConta *FormConta = nullptr;
class TFormGrupo_Conta;
inline TFormGrupo_Conta *FormGrupo_Conta = nullptr;

TDefinicaoCadastro DefinicaoContas();
TDefinicaoCadastro DefinicaoGruposConta();

// The name of the system account that reversals post to.
inline const QString kContaEstornoBaixa = QStringLiteral("ESTORNO BAIXA");

class TFormConta : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormConta(QWidget *pai = nullptr);
    void tbAlterarClick() override;
    // "&Listar": the chart of accounts (groups with their accounts) in the print preview.
    void tbListagemClick() override;
    // "&Imprimir": the report server's "zb_contas_gerenciais"; with no report server, the chart
    // drawn here.
    void tbImprClick();

private:
    TInstanciaJanela<TFormConta> m_instancia{FormConta, this};
};

class TFormGrupo_Conta : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormGrupo_Conta(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormGrupo_Conta> m_instancia{FormGrupo_Conta, this};
};
