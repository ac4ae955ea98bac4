#pragma once
// "Notas de Serviço": service invoices typed, altered, saved (the headless save with its
// instalment rules), billed, cancelled through the exclusion dialog, sent to the authority
// through the NF-e window of the electronic documents and printed as a draft. The window only
// binds widgets to the invoice being typed (TNotaServico); every rule lives in the save, the
// billing and the cancellation.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "sales/invoicing/GravacaoNotaServico.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormPVServ;
inline TFormPVServ *FormPVServ = nullptr;

class TFormPVServ : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVServ(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbFaturar, *tbEnviar, *ToolButton5, *tbNFse40, *tbSair;
    QTabWidget *PageControl = nullptr;
    QLineEdit *EditCliente, *EditOperacao, *EditCentroCusto, *EditConta, *EditNumero, *EditSerie, *EditArea, *EditHoras, *EditTotal;
    QLabel *LabelCliente, *LabelOperacao, *LabelSituacao, *LabelCadastro;
    // list buttons of the party ("+" opens the customer register), the operation, the cost
    // centre, the account, the negotiation's charge type and the service, and descriptions
    QToolButton *bbCliente = nullptr, *bbNovoCliente = nullptr, *bbOPNF = nullptr, *bbCentroCusto = nullptr, *bbConta = nullptr,
                *bbTipoCobranca = nullptr, *bbServico = nullptr;
    QLineEdit *EditCentroCustoDes = nullptr, *EditContaDes = nullptr, *EditTipoCobrancaDes = nullptr;
    // carrier (a supplier of type "TR" not inactive) and vehicle, with list buttons and descriptions
    QLineEdit *EditTransportadora = nullptr, *EditTransportadoraDes = nullptr, *EditVeiculo = nullptr, *EditVeiculoDes = nullptr;
    QToolButton *bbTransportadora = nullptr, *bbVeiculo = nullptr;
    // the customer's CNPJ/CPF (formatted), trade name, credit limit and available credit
    QLineEdit *EditCnpjCpf = nullptr, *EditFantasia = nullptr, *EditLimite = nullptr, *EditLimiteDisponivel = nullptr;
    QComboBox *cbFrete = nullptr;
    QLineEdit *EditQtParcelas, *EditIntervalo, *EditTipoCobranca;
    QDateEdit *EditPrimeiroVenc = nullptr;
    QPushButton *bbGerarParcelas, *bbExcluirParcela;
    QTableWidget *GridParcelas = nullptr;
    QLabel *LabelTotalLancado = nullptr, *LabelDiferenca = nullptr;   // "Total Lançado:", "Diferença:"
    QPlainTextEdit *MemoObs = nullptr;
    QLabel *LabelObservacao = nullptr;   // "Observação", "Observação - NOVA OBSERVAÇÃO" when the invoice has one
    QLineEdit *EditServico, *EditQtde, *EditVlTotal, *EditObsItem;
    QLineEdit *EditVlUnit = nullptr, *EditPrestador = nullptr, *EditDataPrestacao = nullptr;   // "Vl.Unit", "Prestador", "Data da Prestação"
    QLineEdit *EditAreaItem = nullptr;   // the line's "Área"
    // list buttons and descriptions of the provider, CNAE, item LC and municipal taxation code
    QToolButton *bbPrestador = nullptr, *bbCnae = nullptr, *bbItemLC = nullptr, *bbCodTribMun = nullptr;
    QLineEdit *EditPrestadorDes = nullptr, *EditCnaeDes = nullptr, *EditItemLCDes = nullptr, *EditCodTribMunDes = nullptr;
    QLineEdit *EditCnae = nullptr, *EditItemLC = nullptr, *EditCodTribMun = nullptr;           // in the Federal District only
    QLabel *LabelServico;
    QPushButton *bbAdicionarItem, *bbExcluirItem, *bbIncluirNotas = nullptr;
    QTableWidget *GridItens = nullptr, *GridNotas = nullptr;
    QLabel *LabelChave, *LabelProtocolo, *LabelRecebimento, *LabelMensagem;

    const TNotaServico &Nota() const { return m_nota; }
    bool Editando() const { return m_editando; }

    void Novo();
    void Alterar();
    // The party list (its button or a space in the party edit), blocked customers in red; the
    // party chosen is checked as a typed one.
    void ListarClientes();
    // The operation list: the operation chosen brings its cost centre and account.
    void ListarOperacoes();
    // The service list (its button, a space, or a code that does not exist): the service
    // chosen is loaded.
    void ListarServicos();
    // The invoice of that code (the company's, not cancelled) on screen; false when none.
    bool Carregar(int servcod);
    // Saves; a refusal is shown as a warning and the typed data stays. True when saved.
    bool Gravar();
    void Faturar();
    void Excluir();
    void Buscar();
    void EnviarNFe();
    void ImprimirRascunho();
    void ExecutarNFSe();
    // The customer typed (leaving its edit with another code): a customer blocked automatically
    // is refused with the reason and his analysis, unless he accepts orders all the same and
    // the user goes on; the refused code is cleared.
    void EscolherCliente();
    // Leaving the service code while typing: no customer yet is refused ("Informe o cliente
    // deste pedido"), the code cleared.
    void SairServico();
    // The service typed in the item fields joins the list (or replaces the same service).
    void AdicionarItem();
    void ExcluirItem(int linha);
    // "Adicionar Notas": the picker of the party's invoices; the checked ones join the list.
    void AdicionarNotas();
    void RemoverNota(int linha);
    void GerarParcelas();
    void ExcluirParcela(int linha);

    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    class TCriadorLookup *m_lookupOperacao = nullptr;
    void mostrarDadosCliente(int cliente);

private:
    void lerCampos();
    void mostrar();
    void mostrarItens();
    void mostrarParcelas();
    void mostrarNotas();
    void mostrarSefaz();
    void atualizarBotoes();
    // The right the invoice being typed is saved under: insert for a new one, alter otherwise.
    TDireito direitoEdicao() const;
    void parcelaEditada(int linha, int coluna);
    int m_clienteLembrado = 0;   // the customer last accepted
    int m_servicoLembrado = 0;   // the service last loaded into the item edits
    void limparItem();
    void sairValorUnitario();
    int inteiro(QLineEdit *e, const QString &mensagem) const;

    TNotaServico m_nota;
    bool m_editando = false;
    bool m_mostrando = false;
    TInstanciaJanela<TFormPVServ> m_instancia{FormPVServ, this};
};
