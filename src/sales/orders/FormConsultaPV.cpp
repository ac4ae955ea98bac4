#include "sales/orders/FormConsultaPV.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/Pedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kStatusConsultaPV[] = {"AP", "AB", "AA", "MP", "MT", "FT", "EX"};
const char *const kTitulosStatusConsultaPV[] = {"AP - Orçamento", "AB - Aceito Bloqueado - Reserva", "AA - Aceito Aprovado - Reserva",
                                                "MP - Mapeado - Reserva", "MT - Montado - Reserva", "FT - Faturado", "EX - Excluído"};

} // namespace

TFormConsultaPV::TFormConsultaPV(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormConsultaPV"));
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os pedidos"}, {"ToolButton3", "Salvar Como", "Copia o pedido"},
                                           {"bbImprimirSintetico", " &Imprimir Sintético", nullptr}, BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    ToolButton3 = BotaoBarra(this, QStringLiteral("ToolButton3"));
    bbImprimirSintetico = BotaoBarra(this, QStringLiteral("bbImprimirSintetico"));
    QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("CONSULTA PEDIDO DE VENDA [v26.08.18.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *filtros = new QWidget(PageControl);
    auto *resultado = new QWidget(PageControl);
    PageControl->addTab(filtros, QStringLiteral("Filtros"));
    PageControl->addTab(resultado, QStringLiteral("Resultado"));
    v->addWidget(PageControl, 1);

    auto *g = new QGridLayout;
    const QDate hoje = QDate::fromString(ValorTexto(SelecionarValor(QStringLiteral("select current_date::text"))), Qt::ISODate);
    ComboData = new QComboBox(filtros);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Faturamento"), QString()});
    Dti = new QDateEdit(hoje, filtros);
    Dtf = new QDateEdit(hoje, filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    Editpvcod = CriarEditCodigoConsulta(filtros, QStringLiteral("Editpvcod"));
    EditpvCodRem = CriarEditCodigoConsulta(filtros, QStringLiteral("EditpvCodRem"));
    cbBloq = new QCheckBox(QStringLiteral("Bloqueados"), filtros);
    cbBloq->setObjectName(QStringLiteral("cbBloq"));
    EditCarCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditCarCod"));
    Editcli = CriarEditCodigoConsulta(filtros, QStringLiteral("Editcli"));
    EditApelido = new QLineEdit(filtros);
    EditApelido->setObjectName(QStringLiteral("EditApelido"));
    EditRcaCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRcaCod"), true);
    EditRcaAltCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRcaAltCod"));
    EditOpnfCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditOpnfCod"));
    cbTOPNFCod = new QComboBox(filtros);
    cbTOPNFCod->setObjectName(QStringLiteral("cbTOPNFCod"));
    cbTOPNFCod->addItem(QStringLiteral("Todos"));
    auto tipos = AbrirConsulta(QStringLiteral("select distinct topnfcod from topnf order by topnfcod"));
    for (tipos->primeiro(); !tipos->eof(); tipos->proximo()) cbTOPNFCod->addItem(tipos->texto(QStringLiteral("topnfcod")));
    EditGrupoCliCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditGrupoCliCod"));
    EditAVCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditAVCod"));
    EditRotaCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRotaCod"));
    EditLoccod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditLoccod"));
    EditPromCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditPromCod"));
    EditSup = CriarEditCodigoConsulta(filtros, QStringLiteral("EditSup"));
    EditDepp = CriarEditCodigoConsulta(filtros, QStringLiteral("EditDepp"));
    EditCat = CriarEditCodigoConsulta(filtros, QStringLiteral("EditCat"));
    EditProCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditProCod"));
    EditUveCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditUveCod"));
    cbPfPj = new QComboBox(filtros);
    cbPfPj->setObjectName(QStringLiteral("cbPfPj"));
    cbPfPj->addItems({QStringLiteral("Todos"), QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Juridica")});
    MaskCnpjCpf = new QLineEdit(filtros);
    MaskCnpjCpf->setObjectName(QStringLiteral("MaskCnpjCpf"));
    MaskCnpjCpf->setEnabled(false);
    auto *rotuloDocumento = new QLabel(QStringLiteral("CPF / CNPJ"), filtros);
    connect(cbPfPj, &QComboBox::currentIndexChanged, this, [this, rotuloDocumento](int i) {
        MaskCnpjCpf->clear();
        MaskCnpjCpf->setEnabled(i > 0);
        if (i == 1) MaskCnpjCpf->setInputMask(QStringLiteral("999.999.999-99;_"));
        if (i == 2) MaskCnpjCpf->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        if (i == 0) MaskCnpjCpf->setInputMask(QString());
        rotuloDocumento->setText(i == 1 ? QStringLiteral("CPF") : i == 2 ? QStringLiteral("CNPJ") : QStringLiteral("CPF / CNPJ"));
        if (i > 0) MaskCnpjCpf->setFocus();
    });
    ComboSta = CriarComboOperacoesConsulta(filtros);
    QHBoxLayout *valor = CriarFiltroValorConsulta(filtros, ComboFlagV, Edit1, Edit3);
    cbCortes = new QComboBox(filtros);
    cbCortes->setObjectName(QStringLiteral("cbCortes"));
    cbCortes->addItems({QStringLiteral("Todos"), QStringLiteral("Com Cortes"), QStringLiteral("Sem Cortes")});
    cbCanalAtendimento = new QComboBox(filtros);
    cbCanalAtendimento->setObjectName(QStringLiteral("cbCanalAtendimento"));
    cbCanalAtendimento->addItems({QStringLiteral("Todos"), QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QStringLiteral("Força de Vendas (Palm)")});
    ComboBox1 = new QComboBox(filtros);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Cliente")});
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    auto *data = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboData, Dti, Dtf, CheckQData}) data->addWidget(w);
    data->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Data"), filtros), 0, 0);
    g->addLayout(data, 0, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Valor do Pedido"), filtros), 1, 0);
    g->addLayout(valor, 1, 1, 1, 5);
    const QList<QPair<QString, QWidget *>> campos{
        {QStringLiteral("Cod. Pedido"), Editpvcod},        {QStringLiteral("Cod. Força de Vendas"), EditpvCodRem}, {QString(), cbBloq},
        {QStringLiteral("Carregamento"), EditCarCod},      {QStringLiteral("Cliente"), Editcli},                  {QStringLiteral("Apelido"), EditApelido},
        {QStringLiteral("R.C.A."), EditRcaCod},            {QStringLiteral("R.C.A. Alt."), EditRcaAltCod},       {QStringLiteral("Operação"), EditOpnfCod},
        {QStringLiteral("Tipo Opnf"), cbTOPNFCod},         {QStringLiteral("Grupo Cliente"), EditGrupoCliCod},   {QStringLiteral("Área Venda"), EditAVCod},
        {QStringLiteral("Rota"), EditRotaCod},             {QStringLiteral("Localidade"), EditLoccod},           {QStringLiteral("Promotor"), EditPromCod},
        {QStringLiteral("Supervisor"), EditSup},           {QStringLiteral("Departamento"), EditDepp},           {QStringLiteral("Categoria"), EditCat},
        {QStringLiteral("Tipo Pessoa"), cbPfPj},           {QString(), MaskCnpjCpf},                             {QStringLiteral("Operações"), ComboSta},
        {QStringLiteral("Produto"), EditProCod},           {QStringLiteral("Embalagem"), EditUveCod},            {QStringLiteral("Cortes"), cbCortes},
        {QStringLiteral("Canal Atendimento"), cbCanalAtendimento}, {QStringLiteral("Ordenar por"), ComboBox1},   {QString(), CheckBox1}};
    for (int i = 0; i < campos.size(); ++i) {
        QWidget *rotulo = campos[i].second == MaskCnpjCpf ? static_cast<QWidget *>(rotuloDocumento) : new QLabel(campos[i].first, filtros);
        g->addWidget(rotulo, 2 + i / 3, (i % 3) * 2);
        g->addWidget(campos[i].second, 2 + i / 3, (i % 3) * 2 + 1);
    }
    auto *status = new QHBoxLayout;
    cbMarcarTodos = new QCheckBox(QStringLiteral("Marcar todos"), filtros);
    cbMarcarTodos->setObjectName(QStringLiteral("cbMarcarTodos"));
    status->addWidget(cbMarcarTodos);
    for (int i = 0; i < 7; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(kTitulosStatusConsultaPV[i]), filtros);
        c->setObjectName(QStringLiteral("chkPV") + QString::fromLatin1(kStatusConsultaPV[i]));
        ChecksStatus << c;
        status->addWidget(c);
    }
    connect(cbMarcarTodos, &QCheckBox::toggled, this, [this](bool marcar) {
        for (QCheckBox *c : std::as_const(ChecksStatus)) c->setChecked(marcar);
    });
    auto *vf = new QVBoxLayout(filtros);
    vf->addLayout(g);
    vf->addLayout(status);
    vf->addStretch();
    auto *vr = new QVBoxLayout(resultado);
    DBGrid2 = new QTableWidget(0, 8, resultado);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Nome"), QStringLiteral("Apelido"),
                                        QStringLiteral("Status"), QStringLiteral("Valor Pedido"), QStringLiteral("Valor Atendido"), QStringLiteral("Empresa")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    vr->addWidget(DBGrid2, 1);
    LabelTotais = new QLabel(resultado);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    vr->addWidget(LabelTotais);
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(bbImprimirSintetico, &QToolButton::clicked, this, [this] { bbImprimirSinteticoClick(); });
    connect(sair, &QToolButton::clicked, this, [this] { close(); });
    resize(1200, 660);
}

FiltroConsultaPedido TFormConsultaPV::Filtro() const
{
    FiltroConsultaPedido f;
    f.empresa = EmpresaAtual;
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.pedido = Editpvcod->text().toInt();
    f.codigoRemoto = EditpvCodRem->text();
    f.bloqueados = cbBloq->isChecked();
    f.carregamento = EditCarCod->text().toInt();
    f.flagValor = ComboFlagV->currentIndex();
    f.valor1 = ValorDigitadoConsulta(Edit1);
    f.valor2 = ValorDigitadoConsulta(Edit3);
    f.cliente = Editcli->text().toInt();
    f.apelido = EditApelido->text();
    f.rcas = CodigosDigitadosConsulta(EditRcaCod);
    f.rcaAlternativo = EditRcaAltCod->text().toInt();
    f.operacao = EditOpnfCod->text().toInt();
    if (cbTOPNFCod->currentIndex() > 0) f.tipoOperacao = cbTOPNFCod->currentText();
    f.grupoCliente = EditGrupoCliCod->text().toInt();
    f.areaVenda = EditAVCod->text().toInt();
    f.rota = EditRotaCod->text().toInt();
    f.localidade = EditLoccod->text().toInt();
    f.promotor = EditPromCod->text().toInt();
    f.supervisor = EditSup->text().toInt();
    f.departamento = EditDepp->text().toInt();
    f.categoria = EditCat->text().toInt();
    f.tipoPessoa = cbPfPj->currentIndex();
    if (f.tipoPessoa > 0) f.cnpjCpf = MaskCnpjCpf->text();
    f.operacoes = ComboSta->currentIndex();
    f.produto = EditProCod->text().toInt();
    f.embalagem = EditUveCod->text().toInt();
    f.ordenarPor = ComboBox1->currentIndex();
    f.crescente = CheckBox1->isChecked();
    for (int i = 0; i < ChecksStatus.size(); ++i)
        if (ChecksStatus[i]->isChecked()) f.status << QString::fromLatin1(kStatusConsultaPV[i]);
    f.cortes = cbCortes->currentIndex();
    f.canal = cbCanalAtendimento->currentIndex();
    return f;
}

void TFormConsultaPV::tbSelecionarClick()
{
    const FiltroConsultaPedido f = Filtro();
    try {
        const TFiltroSQL sql = SQLConsultaPedido(f);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        DBGrid2->setRowCount(0);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            const QStringList textos{QString::number(q->inteiro(QStringLiteral("pvcod"))), QString::number(q->inteiro(QStringLiteral("pvcliparcod"))),
                                     q->texto(QStringLiteral("cli_pardes")), q->texto(QStringLiteral("pvnomecliente")), q->texto(QStringLiteral("pvsta")),
                                     FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotal"))),
                                     FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotalate"))),
                                     QString::number(q->inteiro(QStringLiteral("pvempparcod")))};
            for (int c = 0; c < textos.size(); ++c) DBGrid2->setItem(l, c, new QTableWidgetItem(textos[c]));
        }
        if (DBGrid2->rowCount() > 0) DBGrid2->selectRow(0);
        LabelTotais->setText(TextoTotaisConsultaPedido(CalcularTotaisConsultaPedido(f)));
        PageControl->setCurrentIndex(1);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

bool TFormConsultaPV::ToolButton3Click()
{
    const int linha = DBGrid2->currentRow();
    if (linha < 0 || !DBGrid2->item(linha, 0)) return false;
    const int pedido = DBGrid2->item(linha, 0)->text().toInt();
    const int empresa = DBGrid2->item(linha, 7)->text().toInt();
    if (MostrarMensagem(QStringLiteral("Deseja reaproveitar o pedido: ") + QString::number(pedido) + QStringLiteral("\r\ndo cliente: ")
                            + DBGrid2->item(linha, 1)->text() + QStringLiteral(" -  ") + DBGrid2->item(linha, 2)->text() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return false;
    try {
        const TPedido p(pedido, empresa);
        if (!p.PodeSalvarComo()) {
            MostrarMensagem(QStringLiteral("Esse pedido não pode ser reaproveitado"), tmAdvertencia);
            return false;
        }
        const QString mensagem = p.SalvarComo(ParceiroUsuarioLogado);
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmInformacao);
        return mensagem.contains(QStringLiteral(" - Novo pedido: "));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormConsultaPV::bbImprimirSinteticoClick()
{
    const FiltroConsultaPedido f = Filtro();
    TRelatorioVisualizador r(QStringLiteral("zb_consulta_pedido_sintetico"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(f.de, QTime(0, 0)));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(f.ate, QTime(0, 0)));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametro(QStringLiteral("P_PVCOD"), Editpvcod->text());
    r.AdicionarParametro(QStringLiteral("P_CLI"), Editcli->text());
    r.AdicionarParametro(QStringLiteral("P_PRO"), EditProCod->text());
    static const char *const canais[] = {"0", "TL", "BL", "FV"};
    r.AdicionarParametro(QStringLiteral("P_CANAL"), QString::fromLatin1(canais[qBound(0, f.canal, 3)]));
    r.AdicionarParametro(QStringLiteral("P_PVSTA"), f.status.isEmpty() ? QStringLiteral("'0'") : QStringLiteral("'") + f.status.join(QStringLiteral("','")) + QStringLiteral("'"));
    r.AdicionarParametroInteiro(QStringLiteral("P_CORTE"), f.cortes);
    try {
        r.Visualizar(0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
