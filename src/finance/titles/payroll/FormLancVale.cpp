#include "finance/titles/payroll/ControlesFolha.h"
#include "finance/titles/payroll/FormLancVale.h"

#include "finance/titles/payroll/ListasVale.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/ControlesForm.h"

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

} // namespace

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
    f->addRow(QStringLiteral("Parceiro"), EditParceiro);
    f->addRow(QStringLiteral("Conta"), EditConta);
    f->addRow(QStringLiteral("Valor Total"), EditValor);
    f->addRow(QStringLiteral("Observação"), EditObs);
    f->addRow(QStringLiteral("Cob"), EditTC);
    f->addRow(QStringLiteral("Dt.Vencimento"), EditVenc);
    f->addRow(QStringLiteral("Caixa"), EditCx);
    f->addRow(QStringLiteral("Centro de Custo"), EditCC);
    f->addRow(QStringLiteral("Dt.Conciliação"), EditConc);
    PageControl1->addTab(cadastro, QStringLiteral("Cadastro"));

    auto *abertos = new QWidget(PageControl1);
    auto *a = new QVBoxLayout(abertos);
    auto *filtro = new QHBoxLayout;
    CheckQDataAb = new QCheckBox(QStringLiteral("Qualquer Data"), abertos);
    CheckQDataAb->setObjectName(QStringLiteral("CheckQDataAb"));
    CheckQDataAb->setChecked(true);
    auto *selecionar = new QPushButton(QStringLiteral("&Selecionar"), abertos);
    selecionar->setObjectName(QStringLiteral("bbSelAb"));
    filtro->addWidget(CheckQDataAb);
    filtro->addWidget(selecionar);
    filtro->addStretch();
    a->addLayout(filtro);
    DBGridDocAb = new QTableView(abertos);
    DBGridDocAb->setObjectName(QStringLiteral("DBGridDocAb"));
    DBGridDocAb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridDocAb->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridDocAb->verticalHeader()->hide();
    a->addWidget(DBGridDocAb, 1);
    LabelResumoAb = new QLabel(abertos);
    LabelResumoAb->setObjectName(QStringLiteral("LabelResumoAb"));
    a->addWidget(LabelResumoAb);
    PageControl1->addTab(abertos, QStringLiteral("Vales Abertos"));
    layout->addWidget(PageControl1, 1);

    connect(tbNovo, &QToolButton::clicked, this, [this] { Novo(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(selecionar, &QPushButton::clicked, this, [this] { SelecionarAbertos(); });
    connect(RGGrupo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_editando && m_vale.codigo <= 0) EditParceiro->clear();
    });
    // the due date proposed as the first day of the next month
    const QDate hoje = DataHoraServidor().date();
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
    // the box and the group belong to a new advance only
    const bool novo = m_editando && m_vale.codigo <= 0;
    RGGrupo->setEnabled(novo);
    EditCx->setReadOnly(!novo);
    for (QLineEdit *e : {EditParceiro, EditConta, EditValor, EditObs, EditTC, EditVenc, EditCC, EditConc}) e->setReadOnly(!m_editando);
    LabelCodigo->setText(m_vale.codigo > 0 ? QString::number(m_vale.codigo) : QString());
}

void TFormLancVale::Novo()
{
    const TLancamentoVale lanc;
    m_vale = TVale{};
    m_editando = true;
    for (QLineEdit *e : {EditParceiro, EditValor, EditObs, EditTC, EditCx}) e->clear();
    const int conta = lanc.ContaPadrao();
    EditConta->setText(conta > 0 ? QString::number(conta) : QString());
    const int cc = lanc.CentroCustoPadrao();
    EditCC->setText(cc > 0 ? QString::number(cc) : QString());
    EditConc->setText(DataTelaVale(DataHoraServidor().date()));
    AtualizarEstado();
}

void TFormLancVale::Alterar()
{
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
    AtualizarEstado();
}

void TFormLancVale::SelecionarAbertos()
{
    TFiltroVales f;
    f.qualquerData = CheckQDataAb->isChecked();
    auto novo = AbrirValesAbertos(f);
    delete m_fonteAb;
    m_fonteAb = new TFonteDados(novo.get(), this);
    m_fonteAb->definirAutoEdicao(false);
    VincularGrade(DBGridDocAb, m_fonteAb,
                  {{QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")}, {QStringLiteral("pardes"), QStringLiteral("Parceiro")},
                   {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("docsta"), QStringLiteral("Sta")},
                   {QStringLiteral("atraso"), QStringLiteral("Atraso")}, {QStringLiteral("docobs"), QStringLiteral("Observação")}});
    QueryValeAb = std::move(novo);
    LabelResumoAb->setText(ResumirVales(*QueryValeAb).texto());
}
