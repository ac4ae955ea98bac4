#pragma once
// "Proposta de Cesta Básica": the quotation of a basic-food basket to a customer (registered
// or not): products found and priced by the product search under the proposal's price book,
// payment plan and charge type, or loaded from a reference basket; the discount on the whole,
// the sale value and the commission scale; save, delete and print. The proposal, its checks
// and its writes live in ServicoProposta; this window binds the controls to it.
#include "framework/forms/FormBase.h"
#include "production/baskets/ServicoProposta.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TAbaHistoricoCompras;
class TAbaVendasAcumuladas;
class TCriadorLookup;

class TFormCestaProp : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaProp(QWidget *pai = nullptr);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    // "&Buscar": the proposal search; the chosen proposal is shown and the history closed.
    void tbBuscarClick();
    // "Salv.Como": the shown proposal copied into a new unsaved one at today's prices.
    void tbSalvComoClick();
    void tbImprPropClick();
    void tbImprPropVlClick();
    void CancelarEdicao();
    void tbAprovarClick();
    void tbDesaprovarClick();
    void tbProduzirClick();
    void tbImprProdClick();
    // "Etiquetas": the label dialog with the proposal code as its key.
    void tbEtiquetaClick();
    // "Consultar" of the sub-tab "Consulta Reserva": the open orders holding the product.
    void BitBtn2Click();
    // The answer to the production question: a whole number above 0 sends the proposal to
    // production; anything else stops without a message. Answers whether it was sent.
    bool Produzir(const QString &resposta);

    // Shows a saved proposal (0: none).
    void MostrarProposta(int cbpropcod);
    // The product search (list button or a space in the product edit).
    void PesquisarProduto();
    // A chosen row of the search into the entry line, then the duplicate check.
    void ReceberProduto(const TLinhaBuscaProposta &linha);
    // The duplicate check of the product edit.
    void TratarItemNoPedido();
    // Enter in "Qtde": validates and posts the entry line into the items.
    void IncluirItem();
    // The reference basket chosen in its list: its components replace the items.
    void CarregarItensCestaReferencia();
    void CalcularTotais();
    // Leaving "%Desc" and "Total" while editing.
    void SairPercDesc();
    void SairTotal();

    const PropostaCesta &proposta() const { return m_prop; }
    bool editando() const { return m_editando; }
    // The entry line's hidden stock of the product chosen.
    QString estoqueLinha() const { return m_estoqueLinha; }

    QTabWidget *PageControlPrincipal = nullptr;   // "Proposta", "Vendas Acumuladas", "Histórico de Compras do Cliente"
    TAbaVendasAcumuladas *AbaVendas = nullptr;
    TAbaHistoricoCompras *AbaHistorico = nullptr;
    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditDescricao = nullptr;
    QDateTimeEdit *EditDtProg = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *EditLP = nullptr, *EditLPDes = nullptr;
    QLineEdit *EditTC = nullptr, *EditTCDes = nullptr;
    QLineEdit *EditPlPg = nullptr, *EditPlPgDes = nullptr;
    QCheckBox *CheckCliCarteira = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr;
    QLineEdit *EditCliNome = nullptr, *EditCliCNPJ = nullptr, *EditCliEmail = nullptr, *EditCliUF = nullptr;
    QLineEdit *EditMun = nullptr, *EditMunDes = nullptr, *EditCliFone = nullptr, *EditCliContato = nullptr;
    QLineEdit *EditCesta = nullptr, *EditCestaDes = nullptr;
    QTableWidget *DBGridItens = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditVlVen = nullptr, *EditQtde = nullptr;
    QRadioButton *RbCadastrar = nullptr, *RbAtualizar = nullptr;
    QPlainTextEdit *MemoObsNF = nullptr, *MemoObs = nullptr, *MemoObsSep = nullptr;
    QLineEdit *EditNumItens = nullptr, *EditPercDesc = nullptr, *EditTotal = nullptr;
    QTableWidget *GridEscala = nullptr;
    QRadioButton *RbPendente = nullptr, *RbAprovada = nullptr;
    // "Consulta Reserva"
    QLineEdit *EditResPro = nullptr, *EditResProDes = nullptr;
    QToolButton *bbResPro = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QTableWidget *GridRes = nullptr;
    QLineEdit *EditResFisico = nullptr, *EditResBloq = nullptr, *EditResReservado = nullptr, *EditResDiverg = nullptr,
              *EditResPend = nullptr, *EditResDisp = nullptr;
    QToolButton *bbLP = nullptr, *bbTC = nullptr, *bbPlPg = nullptr, *bbCli = nullptr, *bbUF = nullptr, *bbMun = nullptr,
                *bbCesta = nullptr, *bbPro = nullptr;

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void criarTela();
    void criarConsultaReserva();
    void mostrar();
    void mostrarCopia(const PropostaCesta &copia);
    void mostrarItens();
    void mostrarEscala();
    void lerTela();
    void atualizarEstado();
    void limparLinha();
    bool exigirCondicoes();
    bool gravarProposta();
    void imprimir(bool valores);
    QWidget *controleDoCampo(const QString &campo) const;
    PropostaCesta m_prop;
    bool m_editando = false;
    bool m_enviada = false;   // the shown proposal is held by an order not excluded
    bool m_carregando = false;
    QString m_estoqueLinha;
    QString m_qtdeProduzir;   // the quantity last typed in the production question
    QString m_codigoAoEntrar;
    TCriadorLookup *m_lookupCesta = nullptr;
    TCriadorLookup *m_lookupMun = nullptr;
    TCriadorLookup *m_lookupResPro = nullptr;
};
