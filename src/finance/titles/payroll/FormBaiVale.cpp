#include "finance/titles/payroll/ControlesFolha.h"
#include "finance/titles/payroll/FormBaiVale.h"

#include "finance/titles/payroll/ListasVale.h"
#include "finance/titles/payroll/LookupsVale.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/ControlesForm.h"
#include "framework/search/EscolhaSimples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormBaiVale::TFormBaiVale(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormBaiVale"));
    setWindowTitle(QStringLiteral("Baixa de Vales"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGravar = CriarBotaoTextoFolha("tbGravar", QStringLiteral("&Gravar"), corpo(), barra);
    tbGravar->setToolTip(QStringLiteral("Baixa Parcelas Efetivadas"));
    ToolButton3 = CriarBotaoTextoFolha("ToolButton3", QStringLiteral("&Selecionar"), corpo(), barra);
    tbSair = CriarBotaoTextoFolha("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);

    auto *filtros = new QGroupBox(QStringLiteral("Filtro"), corpo());
    auto *f = new QFormLayout(filtros);
    EditTC = CriarEditNomeado(filtros, QStringLiteral("EditTC"));
    EditDev = CriarEditNomeado(filtros, QStringLiteral("EditDev"));
    EditValor = CriarEditNomeado(filtros, QStringLiteral("EditValor"));
    ComboData = new QComboBox(filtros);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    ComboData->setCurrentIndex(1);
    const QDate hoje = DataHoraServidor().date();
    DTP1 = new QDateEdit(hoje, filtros);
    DTP1->setObjectName(QStringLiteral("DTP1"));
    DTP2 = new QDateEdit(hoje, filtros);
    DTP2->setObjectName(QStringLiteral("DTP2"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    auto *datas = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboData, DTP1, DTP2, CheckQData}) datas->addWidget(w);
    // a code with its descriptions beside it, described by the lookups below
    const auto comDescricoes = [](QLineEdit *codigo, QList<QWidget *> &descricoes, int quantas) {
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        for (int i = 0; i < quantas; ++i) {
            auto *l = new QLabel(codigo->parentWidget());
            l->setObjectName(codigo->objectName() + QStringLiteral("Des") + QString::number(i + 1));
            descricoes << l;
            h->addWidget(l, 1);
        }
        return h;
    };
    QList<QWidget *> desTC, desDev, desCx, desConta;
    f->addRow(QStringLiteral("Tipo de cobrança"), comDescricoes(EditTC, desTC, 1));
    f->addRow(QStringLiteral("Devedor"), comDescricoes(EditDev, desDev, 2));
    f->addRow(QStringLiteral("Valor"), EditValor);
    f->addRow(QString(), datas);
    layout->addWidget(filtros);

    auto *dados = new QGroupBox(QStringLiteral("Dados da Baixa"), corpo());
    auto *d = new QFormLayout(dados);
    EditCx = CriarEditNomeado(dados, QStringLiteral("EditCx"));
    EditConta = CriarEditNomeado(dados, QStringLiteral("EditConta"));
    d->addRow(QStringLiteral("Caixa"), comDescricoes(EditCx, desCx, 1));
    d->addRow(QStringLiteral("Conta"), comDescricoes(EditConta, desConta, 1));
    VincularLookupCodigo(EditTC, nullptr, SQLDescricaoCobrancaVale(true), SQLListaCobrancaVale(true), desTC);
    VincularLookupCodigo(EditDev, nullptr, QStringLiteral("select parfan, pardes from par where parcod = :0"), SQLListaParceiroFiltroVale(), desDev);
    VincularLookupCodigo(EditCx, nullptr, SQLDescricaoCaixaVale(), SQLListaCaixaVale(), desCx);
    VincularLookupCodigo(EditConta, nullptr, SQLDescricaoContaVale(), SQLListaContaVale(), desConta);
    layout->addWidget(dados);

    auto *vales = new QGroupBox(QStringLiteral("Vales a Baixar"), corpo());
    auto *v = new QVBoxLayout(vales);
    DBGrid1 = new QTableView(vales);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    LabelTotais = new QLabel(vales);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    v->addWidget(DBGrid1);
    v->addWidget(LabelTotais);
    layout->addWidget(vales, 1);

    // the account proposed from the configuration
    const int conta = ValorInteiro(SelecionarValor(QStringLiteral("select confcontavalecontacod from confconta limit 1")));
    if (conta > 0) EditConta->setText(QString::number(conta));

    connect(ToolButton3, &QToolButton::clicked, this, [this] { Selecionar(); });
    // the settlement alters the open vales
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { MarcarLinha(); });
    tbGravar->setEnabled(false);
    resize(1000, 640);
}

TFormBaiVale::~TFormBaiVale() = default;

void TFormBaiVale::Selecionar()
{
    TFiltroVales f;
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = DTP1->date();
    f.ate = DTP2->date();
    f.cobranca = EditTC->text().trimmed().toInt();
    f.parceiro = EditDev->text().trimmed().toInt();
    f.valor = EditValor->text().trimmed();
    auto novo = SelecionarValesBaixa(f);
    delete m_fonte;
    m_fonte = new TFonteDados(novo.get(), this);
    m_fonte->definirAutoEdicao(false);
    VincularGrade(DBGrid1, m_fonte,
                  {{QStringLiteral("check"), QStringLiteral(" ")}, {QStringLiteral("doctipo"), QStringLiteral("Tipo")},
                   {QStringLiteral("docdlan"), QStringLiteral("Dt.Emissão")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                   {QStringLiteral("docdevparcod"), QStringLiteral("Cod.Parceiro")}, {QStringLiteral("pardes"), QStringLiteral("Parceiro")},
                   {QStringLiteral("cob"), QStringLiteral("Cob")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                   {QStringLiteral("valor_pag"), QStringLiteral("Valor Pag")}, {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")},
                   {QStringLiteral("dias_atraso"), QStringLiteral("Dias_Atraso")}, {QStringLiteral("conta"), QStringLiteral("Conta")},
                   {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")}, {QStringLiteral("cobranca"), QStringLiteral("Cobrança")},
                   {QStringLiteral("docsta"), QStringLiteral("Sta")}, {QStringLiteral("docobs"), QStringLiteral("Observação")}});
    QueryDoc = std::move(novo);
    tbGravar->setEnabled(QueryDoc->quantidadeRegistros() > 0);
    AtualizarTotais();
}

void TFormBaiVale::MarcarLinha()
{
    if (!QueryDoc || QueryDoc->vazio()) return;
    const int linha = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    QueryDoc->primeiro();
    for (int i = 0; i < linha && !QueryDoc->eof(); ++i) QueryDoc->proximo();
    try {
        MarcarValeBaixa(*QueryDoc, QueryDoc->campo(QStringLiteral("check")).texto() != QLatin1String("X"), DataHoraServidor());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarTotais();
}

void TFormBaiVale::AtualizarTotais()
{
    int quantidade = 0;
    Decimal documentos, pago;
    if (QueryDoc)
        for (QueryDoc->primeiro(); !QueryDoc->eof(); QueryDoc->proximo())
            if (QueryDoc->campo(QStringLiteral("check")).texto() == QLatin1String("X")) {
                ++quantidade;
                documentos += QueryDoc->campo(QStringLiteral("docv")).decimal();
                pago += QueryDoc->campo(QStringLiteral("valor_pag")).decimal();
            }
    LabelTotais->setText(QStringLiteral("Qt Documentos selecionados: %1    Valor Total Documentos selecionados: %2    Valor Total Pago Documentos selecionados: %3")
                             .arg(quantidade)
                             .arg(documentos.paraTextoBR(2), pago.paraTextoBR(2)));
}

void TFormBaiVale::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!QueryDoc) return;
    try {
        if (BaixarVales(*QueryDoc, EditCx->text().trimmed().toInt(), EditConta->text().trimmed().toInt())) Selecionar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
