#pragma once
// "Apoio - Zorvane": the support desk of the telesales operators. One pass is a service call:
// the customer found, the contact recorded (kind, visit status, channel, notes) and, when the
// customer buys, a telesales order typed on the "Pedido" tab. "&Gravar" saves the call whole
// through GravarAtendimentoApoio (visit, order, history, stock, commissions), or nothing.
// The window only binds the controls to the desk's services.
#include "framework/forms/FormBase.h"
#include "desk/LinhasApoio.h"
#include "sales/orders/ItemPedido.h"

#include <memory>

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
class QTableView;
class QMenu;
class QAction;
class QCheckBox;
class TDMApoioCli;
class TExtratoApoio;
class TDataSet;
class TFonteDados;
struct TCadastroExistente;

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
    QTabWidget *PageControlCli = nullptr;     // "Cadastro", "Endereços", "Referências", "Extrato do Cliente", "Gerencial", "Visitas"
    // customer register (TDMApoioCli) and the service call
    TDMApoioCli *DM = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr, *EditCliDoc = nullptr, *EditLivro = nullptr;
    QToolButton *bbCli = nullptr;
    QToolButton *tbclinovo = nullptr, *tbclialterar = nullptr, *tbclibuscar = nullptr;
    QLabel *PanelCodigoCli = nullptr;
    QLineEdit *DBEditParDes = nullptr, *DBEditParCNPJCPF = nullptr, *DBEditParIERG = nullptr, *DBEditProdutor = nullptr, *DBEditParFan = nullptr,
              *DBEditParRua = nullptr, *DBEditParBai = nullptr, *DBEditParMunCod = nullptr, *EditMunDes = nullptr, *EditMunUF = nullptr,
              *DBEditParCEP = nullptr, *DBEditParFone = nullptr, *DBEditParFax = nullptr, *DBEditParCel = nullptr, *DBEditParEmail = nullptr,
              *DBEditParWWW = nullptr, *DBEditCliContato = nullptr, *DBEditCliDNasc = nullptr, *DBEditCliHoraEnt = nullptr,
              *DBEditAnimais = nullptr, *DBEditCliLocCod = nullptr, *EditLocDes = nullptr, *DBEditAV = nullptr, *EditAVDes = nullptr,
              *DBEditCliRACod = nullptr, *EditRADes = nullptr, *DBEditOutraAtividade = nullptr, *DBEditCG = nullptr, *EditCGDes = nullptr,
              *EditDiasSemComprar = nullptr;
    QToolButton *bbMun = nullptr, *bbLoc = nullptr, *bbRA = nullptr;
    QCheckBox *DBCheckContribuinte = nullptr;
    QComboBox *DBComboEntSab = nullptr;
    QPlainTextEdit *MemoCliObs = nullptr;
    // addresses
    QLineEdit *DBEditRuaCob = nullptr, *DBEditBaiCob = nullptr, *DBEditCEPCob = nullptr, *DBEditMunCob = nullptr, *EditMunCobDes = nullptr,
              *EditMunCobUF = nullptr, *DBEditFoneCob = nullptr, *DBEditFaxCob = nullptr, *DBEditContCob = nullptr, *DBEditRuaEnt = nullptr,
              *DBEditBaiEnt = nullptr, *DBEditCEPEnt = nullptr, *DBEditMunEnt = nullptr, *EditMunEntDes = nullptr, *EditMunEntUF = nullptr,
              *DBEditFoneEnt = nullptr, *DBEditFaxEnt = nullptr, *DBEditContEnt = nullptr;
    QToolButton *bbMunCob = nullptr, *bbMunEnt = nullptr;
    QPushButton *bbCopiarCadastro = nullptr, *bbCopiarEntrega = nullptr;
    QPlainTextEdit *Mclirefcob = nullptr, *Mclirefent = nullptr;
    // references
    QTableView *DBGridCliR = nullptr, *DBGridCliBan = nullptr;
    QPushButton *bbIncluirRef = nullptr, *bbExcluirRef = nullptr, *bbIncluirBan = nullptr, *bbExcluirBan = nullptr;
    // statement and management
    QTableView *DBGridNF = nullptr, *DBGridNFI = nullptr, *DBGridHistPV = nullptr, *DBGridHistPVI = nullptr, *DBGridiPV = nullptr,
               *DBGridiPVI = nullptr, *DBGridExt = nullptr, *DBGridCliTC = nullptr, *DBGridCliRCA = nullptr, *DBGridCliPCred = nullptr;
    QLineEdit *EditPriCompra = nullptr, *EditUltCompra = nullptr, *EditAcumulado = nullptr, *EditVencido = nullptr, *EditPrazoMax = nullptr,
              *EditMaiorCompra = nullptr, *EditMaiorAtraso = nullptr, *EditDisponivel = nullptr, *EditLimVenc = nullptr, *EditLimReg = nullptr,
              *EditLimite = nullptr, *EditBloqueado = nullptr, *EditBloqData = nullptr;
    QPlainTextEdit *MemoBloqObs = nullptr;
    // the customer's visits and comments
    QTableView *DBGridHistVisitas = nullptr;
    QPlainTextEdit *MemoVisitaObs = nullptr, *MemoComentario = nullptr, *MemoResposta = nullptr, *MemoComentarioAtual = nullptr,
                   *MemoRespostaAtual = nullptr;
    QLabel *LabelAutorComentario = nullptr, *LabelAutorResposta = nullptr, *LabelAutorComentarioAtual = nullptr, *LabelAutorRespostaAtual = nullptr;
    QComboBox *ComboAtend = nullptr, *ComboStatus = nullptr, *ComboCA = nullptr, *ComboBen = nullptr, *Combosatis = nullptr;
    QPlainTextEdit *MemoObsVisita = nullptr;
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
    // agenda ("Visitas") and prospects ("Prospect - Retorno")
    QComboBox *ComboSitV = nullptr, *ComboSitV2 = nullptr, *ComboVendedor = nullptr, *ComboData = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr, *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QLineEdit *Edit15 = nullptr, *EditCidDes = nullptr, *EditUFDes = nullptr, *EditFAVCod = nullptr, *EditFAVDes = nullptr, *EditFCGCod = nullptr,
              *EditFCGDes = nullptr, *Edit12 = nullptr, *EditCidadeDes = nullptr, *EditUF = nullptr;
    QToolButton *bbCid = nullptr, *bbFAV = nullptr, *bbFCG = nullptr, *bbCid2 = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbselecionar2 = nullptr;
    QTableView *DBGridVisitas = nullptr, *DBGrid9 = nullptr;
    QLabel *stVisita = nullptr, *stProspect = nullptr;
    QMenu *PopupVisita = nullptr;
    QAction *acRealizarVisita = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void bbSimularClick();
    void bbJustificarClick();
    // "Realizar Visita" of the current agenda list (the "Visitas" or the "Prospect - Retorno" tab).
    void bbRealizarVisitaClick();
    // Customer buttons "&Novo", "&Alterar", "&Buscar" of the register.
    void tbclinovoClick();
    void tbclialterarClick();
    void tbclibuscarClick();
    // "&Selecionar" of the agenda and of the prospects.
    void selecionarVisitas();
    void selecionarProspects();
    // Whether the popup "Realizar Visita" opens on the current agenda tab.
    bool podeRealizarVisita() const;
    // The statement of the customer shown.
    TExtratoApoio &extrato() const { return *m_extrato; }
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
    void montarCadastro(QWidget *pagina);
    void montarEnderecos(QWidget *pagina);
    void montarReferencias(QWidget *pagina);
    // A new row in a reference grid, its first column being edited; nothing unless the party
    // is being typed.
    void incluirLinhaReferencia(QTableView *grade);
    // Enter in a reference grid: the next column; past the last one the row is posted.
    void avancarColunaReferencia(QTableView *grade, QChar &tecla);
    // The "Referências" sub-tab shows a reference or bank reference being typed (a cell editor
    // open or its row not posted): Esc is then the grid's.
    bool referenciaEmEdicao() const;
    // The document field's mask follows its digits (none while it has the focus).
    void mascararDocumento();
    // Deletes the grid's row after the question; nothing unless the party is being typed.
    void excluirLinhaReferencia(QTableView *grade, const QString &pergunta);
    void montarExtrato(QWidget *pagina);
    void montarGerencial(QWidget *pagina);
    void montarVisitasCliente(QWidget *pagina);
    void clienteCarregado(int cliente);
    void atualizarBotoesCliente();
    void mostrarComentario(TDataSet &ds, QPlainTextEdit *comentario, QPlainTextEdit *resposta, QLabel *autor, QLabel *autorResposta);
    void abrirComentariosAtuais();
    int escolherCadastroExistente(const QList<TCadastroExistente> &lista);
    void buscaTitulo(QTableView *grade, int coluna);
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
    bool m_pelaBusca = false;
    std::unique_ptr<TExtratoApoio> m_extrato;
    std::unique_ptr<TDataSet> m_qVisitas, m_qProspect, m_queryVisita, m_qComentarios, m_qComentario;
    std::unique_ptr<TFonteDados> m_dsVisitas, m_dsProspect, m_dsVisita, m_dsComentarios, m_dsComentario;
    bool m_prospectSelecionado = false;   // the last list run on "Prospect - Retorno" (else "Visitas")         // the product is applied again by its button        // 2 when the company sells fractions
};
