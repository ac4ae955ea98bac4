#pragma once
// The customer: its party row (QPar) and its customer row (QPapel, table cli), the rules of a
// customer's save, the edit lock, the managerial-data log and the refusals of a delete. The
// window (TFormCli) only binds controls to these datasets and calls the actions.
#include "framework/core/Decimal.h"
#include "registers/parties/party/DataModuleParceiro.h"
#include "registers/parties/customers/FilhosCliente.h"
#include "registers/parties/party/PreenchimentoEndereco.h"

#include <QDate>
#include <QStringList>

// The commercial address copied into the others ("Repetir Endereço Comercial").
// The three addresses of a customer: the party's commercial one, delivery and billing.
enum class TEnderecoCliente { Comercial, Entrega, Cobranca };

enum class TRepeticaoEndereco { Nenhuma = 0, Entrega = 1, Cobranca = 2, EntregaECobranca = 3 };

inline const QString ObservacaoClienteNovo = QStringLiteral("CLIENTE NAO ANALISADO PELO CREDITO");

class TDMCli : public TDataModuleParceiro {
public:
    explicit TDMCli(QObject *dono);
    ~TDMCli() override;

    TDataSet &QueryPar = QPar;
    TFonteDados &DsParCli = DsPar;
    TDataSet &QueryCli = QPapel;
    TFonteDados &DsCli = DsPapel;

    // The special privilege ALTERAR_DADO_GERENCIAL_CLIENTE, read once at creation.
    bool PodeAlterarDadosGerenciais = false;
    // The employee that takes the edit lock (the logged user's, by default).
    int UsuarioEdicao = 0;
    // The window's "Repetir Endereço Comercial" choice.
    TRepeticaoEndereco Repeticao = TRepeticaoEndereco::Nenhuma;

    void Incluir() override;
    // Takes the edit lock first: refused with the holder's name (information) when held.
    void Alterar() override;
    void Cancelar() override;
    // Gives the lock back when this module holds it (closing the window).
    void LiberarEdicao();
    int ClienteTravado() const { return m_travado; }

    // Copies the commercial address into delivery and/or billing, by Repeticao.
    void AplicarRepeticaoEndereco();
    // "Filial" may not be chosen for a customer that is the head office of a branch.
    bool EhMatrizDeFilial() const;
    // The customer duplicate warning (same CPF/CNPJ and state registration), when the company
    // allows repeated documents: empty when none.
    QString AvisoClienteDuplicado() const;

    // The postal-code lookup of an address: only while the row is being inserted, or changed
    // with a CEP other than the stored one, and while its street is still empty.
    bool DeveConsultarCEP(TEnderecoCliente qual) const;
    // The address as typed, and the address written back (street, district, municipality).
    TEnderecoDigitado Endereco(TEnderecoCliente qual) const;
    void DefinirEndereco(TEnderecoCliente qual, const TEnderecoDigitado &endereco);

    // The managerial values as loaded (clidglog is written when a save changes them).
    struct TDadosGerenciais {
        Decimal clilim;
        QString clibloq, clinegociacao;
        int cli_plano_pagamento = 0;
        Decimal cli_pv_desc, cli_perc_bon_troca_pv;
        bool operator==(const TDadosGerenciais &) const = default;
    };
    TDadosGerenciais DadosGerenciais() const;
    // Whether the charge types changed in this save (the charge-type panel says so).
    std::function<bool()> TiposCobrancaAlterados;

    // The customer's child registers, reopened with the customer and saved with it.
    TFilhosCliente Filhos{QPar, QPapel};
    // Company settings that show or hide parts of the window.
    static bool UsaNumeroAnimais();          // conf_usa_clicabecas_gado
    static bool UsaAbastecimento();          // conf_usa_abastecimento
    static bool UsaCodigoImportacao();       // conf_usa_clicodcliimpor
    // The credit still available to the current customer in the current company (0 when none).
    Decimal LimiteDisponivel() const;
    // The supply responsible: 0 customer, 1 driver, 2 employee; only an employee keeps a code.
    void DefinirResponsavelAbastecimento(int tipo);
    // "Todos" of the visit days: every weekday visited or none.
    void MarcarTodasVisitas(bool marcar);
    static const QStringList &ColunasVisita();

protected:
    void NovoPapel(TDataSet &cli) override;
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    void ValidarPapel(TDataSet &cli, bool inclusao) override;
    void GravarDependentes(int parcod, bool inclusao) override;
    // The rows of the customer's child tables, inside the save's transaction (their panels).
    virtual void GravarTabelasFilhas(int parcod, bool inclusao);
    void AposGravar(int parcod, bool inclusao) override;
    void AntesExcluir(int parcod) override;
    void ExcluirDependentes(int parcod) override;
    void AposAbrir(int parcod) override;
    void AposCancelar() override;

private:
    void registrarDadosGerenciais(int parcod);
    TDadosGerenciais m_gerenciais;
    int m_travado = 0;
};
