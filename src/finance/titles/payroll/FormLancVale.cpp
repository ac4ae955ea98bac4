#include "finance/titles/payroll/ControlesFolha.h"
#include "finance/titles/payroll/FormLancVale.h"

#include "finance/titles/payroll/ImpressaoVale.h"
#include "finance/titles/payroll/ListasVale.h"
#include "finance/titles/payroll/LookupsVale.h"
#include "finance/titles/payroll/PainelFiltroVale.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/ControlesForm.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char *const kGruposVale[] = {"FUN", "RCA", "MOT"};

QString DataTelaVale(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QDate DataDaTelaVale(const QLineEdit *e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

// A code field with its list button and its read-only description, in one row.
QWidget *LinhaCodigoVale(QWidget *pai, QLineEdit *codigo, QToolButton *&botao, QLineEdit *&descricao, const QString &nome)
{
    auto *linha = new QWidget(pai);
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    codigo->setParent(linha);
    codigo->setMaximumWidth(90);
    botao = new QToolButton(linha);
    botao->setObjectName(QStringLiteral("bb") + nome);
    botao->setText(QStringLiteral("..."));
    descricao = new QLineEdit(linha);
    descricao->setObjectName(QStringLiteral("Edit") + nome + QStringLiteral("Des"));
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    h->addWidget(codigo);
    h->addWidget(botao);
    h->addWidget(descricao, 1);
    return linha;
}

// The open list's rows in the colour of their status.
class TPintorValesAbertos : public TPintorGrade {
public:
    TPintorValesAbertos(const std::unique_ptr<TDataSet> &lista, QObject *pai) : TPintorGrade(pai), m_lista(lista) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const TDataSet *ds = m_lista.get();
        const TCampo *status = ds && ds->ativo() ? ds->localizarCampo(QStringLiteral("docsta")) : nullptr;
        const QColor cor = status ? CorValeAberto(ds->valorNaPosicao(indice.row(), *status).toString().trimmed()) : QColor();
        if (!cor.isValid()) {
            TPintorGrade::paint(pintor, opcao, indice);
            return;
        }
        PintarCelulaGrade(pintor, opcao, indice, cor);
    }

private:
    const std::unique_ptr<TDataSet> &m_lista;
};

} // namespace

QColor CorValeAberto(const QString &status)
{
    if (status == QLatin1String("AN")) return QColor(Qt::blue);
    if (status == QLatin1String("DR")) return QColor(Qt::red);
    if (status == QLatin1String("AC")) return QColor(Qt::darkGreen);
    return {};
}

TFormLancVale::TFormLancVale(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormLancVale"));
    setWindowTitle(QStringLiteral("Lançamento de Vales"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = CriarBotaoTextoFolha("tbNovo", QStringLiteral("&Novo"), corpo(), barra);
    tbAlterar = CriarBotaoTextoFolha("tbAlterar", QStringLiteral("&Alterar"), corpo(), barra);
    tbGravar = CriarBotaoTextoFolha("tbGravar", QStringLiteral("&Gravar"), corpo(), barra);
    tbExcluir = CriarBotaoTextoFolha("tbExcluir", QStringLiteral("&Excluir"), corpo(), barra);
    tbBuscar = CriarBotaoTextoFolha("tbBuscar", QStringLiteral("&Buscar"), corpo(), barra);
    tbImprimir = CriarBotaoTextoFolha("tbImprimir", QStringLiteral("&Imprimir"), corpo(), barra);
    tbSair = CriarBotaoTextoFolha("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    LabelCodigo = new QLabel(corpo());
    LabelCodigo->setObjectName(QStringLiteral("LabelCodigo"));
    barra->addWidget(LabelCodigo);
    layout->addLayout(barra);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *cadastro = new QWidget(PageControl1);
    auto *f = new QFormLayout(cadastro);
    RGGrupo = new QComboBox(cadastro);
    RGGrupo->setObjectName(QStringLiteral("RGGrupo"));
    RGGrupo->addItems({QStringLiteral("Funcionário"), QStringLiteral("R.C.A."), QStringLiteral("Motorista")});
    EditParceiro = CriarEditNomeado(cadastro, QStringLiteral("EditParceiro"));
    EditConta = CriarEditNomeado(cadastro, QStringLiteral("EditConta"));
    EditValor = CriarEditNomeado(cadastro, QStringLiteral("EditValor"));
    EditObs = CriarEditNomeado(cadastro, QStringLiteral("EditObs"));
    EditTC = CriarEditNomeado(cadastro, QStringLiteral("EditTC"));
    EditVenc = CriarEditNomeado(cadastro, QStringLiteral("EditVenc"));
    EditCx = CriarEditNomeado(cadastro, QStringLiteral("EditCx"));
    EditCC = CriarEditNomeado(cadastro, QStringLiteral("EditCC"));
    EditConc = CriarEditNomeado(cadastro, QStringLiteral("EditConc"));
    f->addRow(QStringLiteral("Grupo"), RGGrupo);
    LabelParceiroCad = new QLabel(QStringLiteral("Funcionário"), cadastro);
    LabelParceiroCad->setObjectName(QStringLiteral("LabelParceiroCad"));
    f->addRow(LabelParceiroCad, LinhaCodigoVale(cadastro, EditParceiro, bbParceiro, EditParceiroDes, QStringLiteral("Parceiro")));
    f->addRow(QStringLiteral("Conta"), LinhaCodigoVale(cadastro, EditConta, bbConta, EditContaDes, QStringLiteral("Conta")));
    f->addRow(QStringLiteral("Valor Total"), EditValor);
    f->addRow(QStringLiteral("Observação"), EditObs);
    f->addRow(QStringLiteral("Cob"), LinhaCodigoVale(cadastro, EditTC, bbTC, EditTCDes, QStringLiteral("TC")));
    f->addRow(QStringLiteral("Dt.Vencimento"), EditVenc);
    f->addRow(QStringLiteral("Caixa"), LinhaCodigoVale(cadastro, EditCx, bbCx, EditCxDes, QStringLiteral("Cx")));
    f->addRow(QStringLiteral("Centro de Custo"), LinhaCodigoVale(cadastro, EditCC, bbCC, EditCCDes, QStringLiteral("CC")));
    f->addRow(QStringLiteral("Dt.Conciliação"), EditConc);
    PageControl1->addTab(cadastro, QStringLiteral("Cadastro"));

    // the two lists: filter box, "&Selecionar", grid, summary
    const auto criarLista = [this](const QString &sufixo, bool quitados, const QString &aba, QTableView *&grade, QLabel *&resumo) {
        auto *pagina = new QWidget(PageControl1);
        auto *v = new QVBoxLayout(pagina);
        auto *painel = new TPainelFiltroVale(sufixo, quitados, pagina);
        auto *linha = new QHBoxLayout;
        linha->addWidget(painel, 1);
        auto *selecionar = new QPushButton(QStringLiteral("&Selecionar"), pagina);
        selecionar->setObjectName(QStringLiteral("bbSel") + sufixo);
        linha->addWidget(selecionar, 0, Qt::AlignTop);
        v->addLayout(linha);
        grade = new QTableView(pagina);
        grade->setObjectName(quitados ? QStringLiteral("DBGridDocQ") : QStringLiteral("DBGridDocAb"));
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->verticalHeader()->hide();
        v->addWidget(grade, 1);
        auto *rodape = new QHBoxLayout;
        resumo = new QLabel(pagina);
        resumo->setObjectName(QStringLiteral("LabelResumo") + sufixo);
        rodape->addWidget(resumo, 1);
        auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), pagina);
        imprimir->setObjectName(QStringLiteral("bbImpr") + sufixo);
        rodape->addWidget(imprimir);
        v->addLayout(rodape);
        connect(imprimir, &QPushButton::clicked, this, [this, quitados] { ImprimirLista(quitados); });
        PageControl1->addTab(pagina, aba);
        connect(selecionar, &QPushButton::clicked, this, [this, quitados] { quitados ? SelecionarQuitados() : SelecionarAbertos(); });
        connect(grade, &QTableView::doubleClicked, this,
                [this, quitados] { AbrirDoDocumento(quitados ? QueryValeQui.get() : QueryValeAb.get()); });
        return painel;
    };
    FiltroAb = criarLista(QStringLiteral("Ab"), false, QStringLiteral("Vales Abertos"), DBGridDocAb, LabelResumoAb);
    DBGridDocAb->setItemDelegate(new TPintorValesAbertos(QueryValeAb, DBGridDocAb));
    CheckQDataAb = FiltroAb->CheckQData;
    FiltroQui = criarLista(QStringLiteral("Qui"), true, QStringLiteral("Vales Quitados"), DBGridDocQ, LabelResumoQui);
    layout->addWidget(PageControl1, 1);

    connect(tbNovo, &QToolButton::clicked, this, [this] { Novo(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    // closing with an advance being typed asks to save it first (Esc asks to cancel it)
    declararEdicaoRegistro({.editando = [this] { return m_editando; },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] {
                                m_editando = false;
                                if (m_vale.codigo <= 0 || !Abrir(m_vale.codigo)) {
                                    m_vale = TVale{};
                                    MostrarVale();
                                }
                            }});
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ImprimirVale(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { Buscar(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(RGGrupo, &QComboBox::currentIndexChanged, this, [this](int grupo) {
        LabelParceiroCad->setText(grupo == 1 ? QStringLiteral("R.C.A.") : grupo == 2 ? QStringLiteral("Motorista") : QStringLiteral("Funcionário"));
        if (m_editando && m_vale.codigo <= 0) {
            EditParceiro->clear();
            EditParceiroDes->clear();
        }
    });
    VincularLookups();
    // the due date proposed as the first day of the next month
    const QDate hoje = DataHoraServidor().date();
    FiltroAb->DefinirDatas(hoje);
    FiltroQui->DefinirDatas(hoje);
    EditVenc->setText(DataTelaVale(QDate(hoje.year(), hoje.month(), 1).addMonths(1)));
    AtualizarEstado();
    resize(900, 600);
}

TFormLancVale::~TFormLancVale() = default;

void TFormLancVale::AtualizarEstado()
{
    tbNovo->setEnabled(!m_editando);
    tbGravar->setEnabled(m_editando);
    tbAlterar->setEnabled(!m_editando && m_vale.codigo > 0);
    tbExcluir->setEnabled(!m_editando && m_vale.codigo > 0);
    tbImprimir->setEnabled(!m_editando && m_vale.codigo > 0);
    // the box and the group belong to a new advance only
    const bool novo = m_editando && m_vale.codigo <= 0;
    RGGrupo->setEnabled(novo);
    EditCx->setReadOnly(!novo);
    for (QLineEdit *e : {EditParceiro, EditConta, EditValor, EditObs, EditTC, EditVenc, EditCC, EditConc}) e->setReadOnly(!m_editando);
    for (QToolButton *b : {bbParceiro, bbConta, bbTC, bbCC}) b->setEnabled(m_editando);
    bbCx->setEnabled(novo);
    tbBuscar->setEnabled(!m_editando);
    LabelCodigo->setText(m_vale.codigo > 0 ? QString::number(m_vale.codigo) : QString());
}

void TFormLancVale::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const TLancamentoVale lanc;
    m_vale = TVale{};
    m_editando = true;
    for (QLineEdit *e : {EditParceiro, EditValor, EditObs, EditTC, EditCx}) e->clear();
    const int conta = lanc.ContaPadrao();
    EditConta->setText(conta > 0 ? QString::number(conta) : QString());
    const int cc = lanc.CentroCustoPadrao();
    EditCC->setText(cc > 0 ? QString::number(cc) : QString());
    EditConc->setText(DataTelaVale(DataHoraServidor().date()));
    DescreverCodigos();
    AtualizarEstado();
}

void TFormLancVale::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_vale.codigo <= 0) return;
    if (TLancamentoVale().PossuiDocumentoBaixado(m_vale.codigo)) {
        MostrarMensagem(MensagemValeBaixado, tmAdvertencia);
        return;
    }
    m_editando = true;
    AtualizarEstado();
}

TVale TFormLancVale::LerTela() const
{
    TVale v = m_vale;
    v.grupo = QString::fromLatin1(kGruposVale[std::clamp(RGGrupo->currentIndex(), 0, 2)]);
    v.parceiro = EditParceiro->text().trimmed().toInt();
    v.conta = EditConta->text().trimmed().toInt();
    v.centroCusto = EditCC->text().trimmed().toInt();
    Decimal valor;
    if (!Decimal::tentarLer(EditValor->text().trimmed().remove(u'.').replace(u',', u'.'), valor)) valor = Decimal(0);
    v.valor = valor;
    v.obs = EditObs->text().trimmed().toUpper();
    v.cobranca = EditTC->text().trimmed().toInt();
    v.vencimento = DataDaTelaVale(EditVenc);
    v.caixa = EditCx->text().trimmed().toInt();
    v.conciliacao = DataDaTelaVale(EditConc);
    return v;
}

bool TFormLancVale::Gravar()
{
    if (!exigirDireito(m_vale.codigo > 0 ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (!m_editando) return false;
    try {
        const TVale v = LerTela();
        TLancamentoVale lanc;
        const auto pergunta = [](const QString &texto) { return MostrarMensagem(texto, tmConfirmacao) == mrYes; };
        if (!lanc.Validar(v, DataHoraServidor().date(), pergunta)) {
            EditVenc->setFocus();
            return false;
        }
        const int codigo = lanc.Gravar(v);
        m_editando = false;
        Abrir(codigo);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormLancVale::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_vale.codigo <= 0) return;
    TLancamentoVale lanc;
    if (lanc.PossuiDocumentoBaixado(m_vale.codigo)) {
        MostrarMensagem(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; primeiro, deve-se estornar a baixa "
                                       "destas parcelas !"),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir este Vale?"), tmExclusao) != mrYes) return;
    try {
        lanc.Excluir(m_vale.codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    m_vale = TVale{};
    MostrarVale();
}

bool TFormLancVale::Abrir(int codigo)
{
    TVale v;
    if (!TLancamentoVale().Abrir(codigo, v)) return false;
    m_vale = v;
    m_editando = false;
    MostrarVale();
    return true;
}

void TFormLancVale::MostrarVale()
{
    const TVale &v = m_vale;
    const bool tem = v.codigo > 0;
    RGGrupo->setCurrentIndex(v.grupo == QLatin1String("RCA") ? 1 : v.grupo == QLatin1String("MOT") ? 2 : 0);
    EditParceiro->setText(tem ? QString::number(v.parceiro) : QString());
    EditConta->setText(tem && v.conta > 0 ? QString::number(v.conta) : QString());
    EditValor->setText(tem ? v.valor.paraTextoBR(2) : QString());
    EditObs->setText(v.obs);
    EditTC->setText(tem ? QString::number(v.cobranca) : QString());
    EditVenc->setText(DataTelaVale(v.vencimento));
    EditCx->setText(tem && v.caixa > 0 ? QString::number(v.caixa) : QString());
    EditCC->setText(tem && v.centroCusto > 0 ? QString::number(v.centroCusto) : QString());
    EditConc->setText(DataTelaVale(v.conciliacao));
    DescreverCodigos();
    AtualizarEstado();
}

void TFormLancVale::VincularLookups()
{
    auto *parceiro = TCriadorLookup::Create(EditParceiro, {EditParceiroDes}, bbParceiro, [this](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? SQLDescricaoParceiroVale(RGGrupo->currentIndex()) : SQLListaParceiroVale(RGGrupo->currentIndex());
    });
    Q_UNUSED(parceiro);
    VincularLookupCodigo(EditConta, bbConta, SQLDescricaoContaVale(), SQLListaContaVale(), {EditContaDes});
    VincularLookupCodigo(EditTC, bbTC, SQLDescricaoCobrancaVale(true), SQLListaCobrancaVale(true), {EditTCDes});
    VincularLookupCodigo(EditCx, bbCx, SQLDescricaoCaixaVale(), SQLListaCaixaVale(), {EditCxDes});
    VincularLookupCodigo(EditCC, bbCC, SQLDescricaoCentroCustoVale(), SQLListaCentroCustoVale(), {EditCCDes})->ParametrosAdicionais = {NivelMaximoCentroCusto};
    for (TPainelFiltroVale *p : {FiltroAb, FiltroQui})
        VincularLookupCodigo(p->EditParceiro, nullptr, SQLDescricaoParceiroFiltroVale(), SQLListaParceiroFiltroVale(), {p->LabelParceiro, p->LabelFantasia});
    VincularLookupCodigo(FiltroQui->EditTC, nullptr, SQLDescricaoCobrancaVale(false), SQLListaCobrancaVale(false), {FiltroQui->LabelTC});
}

// The descriptions of the advance on screen (empty when not found).
void TFormLancVale::DescreverCodigos()
{
    const auto descrever = [](QLineEdit *codigo, QLineEdit *descricao, const QString &sql, const QVariantList &extras = {}) {
        const int n = codigo->text().trimmed().toInt();
        QVariantList args{n};
        args += extras;
        descricao->setText(n > 0 ? ValorTexto(SelecionarValor(sql, QVariant(args))) : QString());
    };
    descrever(EditParceiro, EditParceiroDes, SQLDescricaoParceiroVale(RGGrupo->currentIndex()));
    descrever(EditConta, EditContaDes, SQLDescricaoContaVale());
    descrever(EditTC, EditTCDes, SQLDescricaoCobrancaVale(true));
    descrever(EditCx, EditCxDes, SQLDescricaoCaixaVale());
    descrever(EditCC, EditCCDes, SQLDescricaoCentroCustoVale(), {NivelMaximoCentroCusto});
}

bool TFormLancVale::Buscar()
{
    if (m_editando) return false;
    QLineEdit escolhido;
    if (!PesquisarCodigo(nullptr, {&escolhido}, {}, SQLPesquisaVale(), false, true, false, {EmpresaAtual})) return false;
    const int codigo = escolhido.text().trimmed().toInt();
    return codigo > 0 && Abrir(codigo);
}

void TFormLancVale::SelecionarAbertos()
{
    m_filtroAb = FiltroAb->Ler();
    MostrarLista(AbrirValesAbertos(m_filtroAb), false);
}

void TFormLancVale::SelecionarQuitados()
{
    m_filtroQui = FiltroQui->Ler();
    MostrarLista(AbrirValesQuitados(m_filtroQui), true);
}

void TFormLancVale::MostrarLista(std::unique_ptr<TDataSet> lista, bool quitados)
{
    TFonteDados *&fonte = quitados ? m_fonteQui : m_fonteAb;
    delete fonte;
    fonte = new TFonteDados(lista.get(), this);
    fonte->definirAutoEdicao(false);
    QList<TColunaGrade> colunas{{QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")}, {QStringLiteral("pardes"), QStringLiteral("Parceiro")},
                                {QStringLiteral("parfone"), QStringLiteral("Fone")},    {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ/CPF")},
                                {QStringLiteral("docnum"), QStringLiteral("Documento")}, {QStringLiteral("docdlan"), QStringLiteral("Dt.Lanç.")},
                                {QStringLiteral("docv"), QStringLiteral("Valor")},      {QStringLiteral("docsta"), QStringLiteral("Sta")}};
    if (quitados) colunas << TColunaGrade{QStringLiteral("docdbai"), QStringLiteral("Dt.Baixa")} << TColunaGrade{QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")};
    else colunas << TColunaGrade{QStringLiteral("atraso"), QStringLiteral("Atraso")};
    colunas << TColunaGrade{QStringLiteral("docobs"), QStringLiteral("Observação")};
    VincularGrade(quitados ? DBGridDocQ : DBGridDocAb, fonte, colunas);
    (quitados ? LabelResumoQui : LabelResumoAb)->setText(ResumirVales(*lista).texto());
    (quitados ? QueryValeQui : QueryValeAb) = std::move(lista);
}

bool TFormLancVale::AbrirDoDocumento(TDataSet *lista)
{
    if (!lista || lista->eof()) return false;
    const int titulo = TituloDoDocumentoVale(lista->campo(QStringLiteral("doccod")).inteiro());
    if (titulo <= 0 || !Abrir(titulo)) return false;
    PageControl1->setCurrentIndex(0);
    return true;
}

void TFormLancVale::ImprimirLista(bool quitados)
{
    TDataSet *lista = (quitados ? QueryValeQui : QueryValeAb).get();
    if (!lista || lista->quantidadeRegistros() == 0) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso"), tmInformacao);
        return;
    }
    try {
        ImprimirListaVales(quitados, quitados ? m_filtroQui : m_filtroAb, ResumirVales(*lista));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormLancVale::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração no Vale?"), tmConfirmacao) != mrYes) return;
        // the saved advance comes back, or the screen empties for a new one
        m_editando = false;
        if (m_vale.codigo <= 0 || !Abrir(m_vale.codigo)) {
            m_vale = TVale{};
            MostrarVale();
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormLancVale::ImprimirVale()
{
    tbImprimir->setEnabled(false);
    try {
        if (!::ImprimirVale(m_vale.codigo, EditContaDes->text().trimmed()))
            MostrarMensagem(MensagemValeSemImpressao, tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarEstado();
}
