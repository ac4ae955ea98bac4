#pragma once
// "Apoio - Zorvane": the support desk of the telesales operators. One pass is a service call:
// the customer found, the contact recorded (kind, visit status, channel, notes) and, when the
// customer buys, a telesales order typed on the "Pedido" tab. "&Gravar" saves the call whole
// through GravarAtendimentoApoio (visit, order, history, stock, commissions), or nothing.
// The window only binds the controls to the desk's services.
#include "framework/forms/FormBase.h"
#include "sales/desk/LinhasApoio.h"
#include "sales/orders/ItemPedido.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QGroupBox;
class QValidator;

class TFrmApoio : public TFormBase {
    Q_OBJECT
public:
    enum class Estado { Navegando, Inserindo, Editando };

    explicit TFrmApoio(QWidget *pai = nullptr);
    ~TFrmApoio() override;

    // toolbar
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *ToolButton4 = nullptr,
                *tbBuscar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTabWidget *PageControlPV = nullptr;      // "Cliente", "Pedido", "Visitas", "Prospect - Retorno"
    QTabWidget *PageControlCli = nullptr;     // "Cadastro", "Visitas"
    // customer and the service call
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr, *EditCliDoc = nullptr, *EditLivro = nullptr;
    QToolButton *bbCli = nullptr;
    QComboBox *ComboAtend = nullptr, *ComboStatus = nullptr, *ComboCA = nullptr, *ComboBen = nullptr, *Combosatis = nullptr;
    QPlainTextEdit *MemoObsVisita = nullptr;
    QTableWidget *GridVisitasCli = nullptr;
    // order header
    QLineEdit *DBEdit46 = nullptr, *EditRcaDes = nullptr, *EditRcaAlt = nullptr, *EditRcaAltDes = nullptr, *EditOpnf = nullptr, *EditOpnfDes = nullptr,
              *EditTc = nullptr, *EditTcDes = nullptr, *EditPp = nullptr, *EditPpDes = nullptr, *EditPedCli = nullptr, *EditCodRem = nullptr;
    QToolButton *bbRca = nullptr, *bbRcaAlt = nullptr, *bbTc = nullptr, *bbPp = nullptr;
    QDateEdit *EditDProg = nullptr;
    QComboBox *ComboSit = nullptr;
    QLabel *PanelCodigo = nullptr;
    // item row
    QGroupBox *GroupItens = nullptr;
    QLineEdit *Editcodpro = nullptr, *EditProDes = nullptr, *EditEmb = nullptr, *EditEstoque = nullptr, *EditVUn = nullptr, *EditValor = nullptr,
              *EditPromocao = nullptr, *Editdesc = nullptr, *Editaum = nullptr, *EditVunvend = nullptr, *EditDesconto = nullptr, *EditQtde = nullptr,
              *Edit11 = nullptr, *Edit10 = nullptr;
    QPushButton *bbPro = nullptr, *bbseta = nullptr, *bbJustificar = nullptr, *bbSimular = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    // totals
    QLineEdit *Edit2 = nullptr, *EditDescVl = nullptr, *Edit1 = nullptr, *EditFrete = nullptr, *EditSeguro = nullptr, *EditIndice = nullptr,
              *EditVt = nullptr, *EditVtAte = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoObsPV = nullptr, *MemoObsMap = nullptr, *MemoDadosCob = nullptr, *MemoCortes = nullptr;
    // agenda
    QTableWidget *GridVisitas = nullptr, *GridProspect = nullptr;
    QPushButton *bbRealizarVisita = nullptr, *bbAtualizarAgenda = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void bbSimularClick();
    void bbJustificarClick();
    void bbRealizarVisitaClick();
    // Enter in "Desc. Valor de Bon.": the row's checks, then the line added or replaced.
    void adicionarItem();
    // A product typed in the row (exit of "Produto").
    void escolherProduto();
    void removerItem(int linha);
    void aplicarPercentualDesconto();
    void aplicarValorDesconto();
    void escolherPlano();
    void escolherCliente(int cliente);
    // The order shown (0: none).
    void mostrarPedido(int pedido);

    Estado estado() const { return m_estado; }
    const TPedidoApoio &pedido() const { return m_pedido; }
    QString perfil() const { return m_perfil; }
    int visitaEmAtendimento() const { return m_visita; }

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void montarCliente(QWidget *pagina);
    void montarPedido(QWidget *pagina);
    void montarAgenda(QWidget *visitas, QWidget *prospect);
    void definirEstado(Estado e);
    void cancelarAtendimento();
    void atualizarGrade();
    void atualizarTotais();
    void limparLinha();
    void carregarAgenda();
    void carregarVisitasCliente();
    TContextoItemPedido contexto() const;
    void lerCabecalho();
    void focarCampo(const QString &campo);

    Estado m_estado = Estado::Navegando;
    TPedidoApoio m_pedido;
    QString m_perfil;
    QString m_canal;
    int m_livro = 0;
    int m_visita = 0;                 // VisitaEmAtendimento
    bool m_simulando = false;
    TProdutoPedido m_produto;
    QString m_percentualAoEntrar, m_valorAoEntrar;
    QValidator *m_validadorCodigo = nullptr;
    int m_layoutLista = 0;            // conf_lay_col_disp_pvi: 0 stock columns, 1 the plan's price
    int m_casasQuantidade = 0;
    bool m_pelaBusca = false;         // the product is applied again by its button        // 2 when the company sells fractions
};
