#include "finance/cash/FrmExtrMovCx.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/FormExtOFX.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QList<int> CodigosExtrato(const QLineEdit *codigo, const QLineEdit *descricao)
{
    QList<int> r;
    for (const QString &c : ListaCodigosSelecao(codigo, descricao))
        if (const int n = c.trimmed().toInt(); n > 0) r << n;
    return r;
}

std::optional<Decimal> ValorExtrato(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    return Decimal::deTexto(QString(t).remove(u'.').replace(u',', u'.'));
}

void FormatarValoresExtrato(TDataSet &ds)
{
    for (TCampo *c : ds.campos()) {
        c->definirSomenteLeitura(c->nome() != QLatin1String("check"));
        if (QStringList{QStringLiteral("credito"), QStringLiteral("debito"), QStringLiteral("acumulado"), QStringLiteral("diferenca"),
                        QStringLiteral("cxmvofxtrnamt"), QStringLiteral("conciliado"), QStringLiteral("restante")}
                .contains(c->nome()))
            c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    }
}

} // namespace

TFrmExtrMovCx::TFrmExtrMovCx(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmExtrMovCx"));
    setWindowTitle(QStringLiteral("Extrato de Movimentação de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    QCxmv.Q.nome = QStringLiteral("QCxmv");
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    auto *cabecalho = new QLabel(QStringLiteral("EXTRATO DE MOVIMENTAÇÃO DE CAIXA [v26.09.01.01]"), corpo());
    topo->addWidget(cabecalho, 1);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    bbConciliar = new QPushButton(QStringLiteral("&Conciliar"), corpo());
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    bbResumo = new QPushButton(QStringLiteral("&Resumo"), corpo());
    ComboLayout = new QComboBox(corpo());
    ComboLayout->setObjectName(QStringLiteral("ComboLayout"));
    ComboLayout->addItems({QStringLiteral("Layout - 1"), QStringLiteral("Layout - 2")});
    topo->addWidget(ComboLayout);
    bbExportar = new QPushButton(QStringLiteral("E&xportar"), corpo());
    bbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    for (auto [b, nome] : {std::pair{bbSelecionar, "bbSelecionar"}, std::pair{bbConciliar, "bbConciliar"},
                           std::pair{bbImprimir, "bbImprimir"},
                           std::pair{bbResumo, "bbResumo"}, std::pair{bbExportar, "bbExportar"},
                           std::pair{bbSair, "bbSair"}}) {
        b->setObjectName(QString::fromLatin1(nome));
        topo->addWidget(b);
    }
    layout->addLayout(topo);

    auto *filtro = new QGridLayout;
    filtro->setVerticalSpacing(2);
    ComboData = new QComboBox(corpo());
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Conciliação"), QStringLiteral("Dt. Lançamento")});
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), corpo(), false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    Editpar = EditFiltro(QStringLiteral("Editpar"), corpo(), false, 70);
    EditparDes = EditFiltro(QStringLiteral("EditparDes"), corpo(), true);
    EditConta = EditFiltro(QStringLiteral("EditConta"), corpo(), false, 70);
    EditContaDes = EditFiltro(QStringLiteral("EditContaDes"), corpo(), true);
    EditDocnum = EditFiltro(QStringLiteral("EditDocnum"), corpo());
    Edit1 = EditFiltro(QStringLiteral("Edit1"), corpo(), false, 90);
    Edit3 = EditFiltro(QStringLiteral("Edit3"), corpo(), false, 90);
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    filtro->addWidget(rotulo("Período"), 0, 0);
    filtro->addLayout(LinhaControles({ComboData, Dti, Dtf}), 0, 1);
    filtro->addWidget(rotulo("Caixa"), 0, 2);
    filtro->addLayout(LinhaControles({EditCxCod, EditCxDes}), 0, 3);
    filtro->addWidget(rotulo("Parceiro"), 1, 0);
    filtro->addLayout(LinhaControles({Editpar, EditparDes}), 1, 1);
    filtro->addWidget(rotulo("Conta"), 1, 2);
    filtro->addLayout(LinhaControles({EditConta, EditContaDes}), 1, 3);
    filtro->addLayout(LinhaControles({rotulo("Doc/ Nota Fiscal"), EditDocnum, rotulo("Valor do Movimento Entre:"), Edit1, rotulo("e"), Edit3}), 2, 0, 1, 4);
    layout->addLayout(filtro);

    Abas = new QTabWidget(corpo());
    Abas->setObjectName(QStringLiteral("Abas"));
    auto *divisor = new QSplitter(Qt::Vertical);
    DBGridCXMV = GradeLeitura(QStringLiteral("DBGridCXMV"), divisor);
    GrupoOfx = new QGroupBox(QStringLiteral("Extrato OFX"), divisor);
    GrupoOfx->setObjectName(QStringLiteral("GrupoOfx"));
    DBGridOfx = GradeLeitura(QStringLiteral("DBGridOfx"), GrupoOfx);
    (new QVBoxLayout(GrupoOfx))->addWidget(DBGridOfx);
    GrupoOfx->hide();
    Abas->addTab(divisor, QStringLiteral("Movimentos"));
    DBGridContas = GradeLeitura(QStringLiteral("DBGridContas"), Abas);
    DBGridGrupo = GradeLeitura(QStringLiteral("DBGridGrupo"), Abas);
    DBGridCentroCusto = GradeLeitura(QStringLiteral("DBGridCentroCusto"), Abas);
    DBGridCaixa = GradeLeitura(QStringLiteral("DBGridCaixa"), Abas);
    Abas->addTab(DBGridContas, QStringLiteral("Contas"));
    Abas->addTab(DBGridGrupo, QStringLiteral("Grupo de Contas"));
    Abas->addTab(DBGridCentroCusto, QStringLiteral("Centro de Custos"));
    Abas->addTab(DBGridCaixa, QStringLiteral("Caixas"));
    layout->addWidget(Abas, 1);

    auto *rodape = new QHBoxLayout;
    const auto valor = [this](const char *nome) {
        auto *l = new QLabel(QStringLiteral("0,00"), corpo());
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    lbSaldoInicial = valor("lbSaldoInicial");
    lbEntradas = valor("lbEntradas");
    lbSaidas = valor("lbSaidas");
    lbDiferenca = valor("lbDiferenca");
    lbSaldoFinal = valor("lbSaldoFinal");
    lbRegistros = valor("lbRegistros");
    lbRegistros->setText(QStringLiteral("0"));
    lbSelecionados = valor("lbSelecionados");
    lbSelecionados->setText(QStringLiteral("Movimentos selecionados: 0  Total R$: 0,00"));
    for (auto [texto, l] : {std::pair{"Saldo Inicial:", lbSaldoInicial}, std::pair{"Entradas:", lbEntradas}, std::pair{"Saídas:", lbSaidas},
                            std::pair{"Diferença:", lbDiferenca}, std::pair{"Saldo Final:", lbSaldoFinal}, std::pair{"Qtde de Registros:", lbRegistros}}) {
        rodape->addWidget(rotulo(texto));
        rodape->addWidget(l);
        rodape->addSpacing(12);
    }
    rodape->addStretch(1);
    rodape->addWidget(lbSelecionados);
    layout->addLayout(rodape);

    QCxmv.Q.aposAbrir = FormatarValoresExtrato;
    for (TDataSet *ds : {&QConta, &QGrupoConta, &QCentroCusto, &QCaixa, &QCxmvOfx}) ds->aposAbrir = FormatarValoresExtrato;
    const auto fonte = [this](TDataSet *ds) {
        auto *f = new TFonteDados(ds, this);
        f->definirAutoEdicao(false);
        return f;
    };
    VincularGrade(DBGridCXMV, new TFonteDados(&QCxmv.Q, this),
                  {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("c_cxmvempparcod"), QStringLiteral("Empresa")},
                   {QStringLiteral("cxmv_cx_des"), QStringLiteral("Caixa"), 160}, {QStringLiteral("cxmvcod"), QStringLiteral("Cod.Mov")},
                   {QStringLiteral("cxmv_d_conc"), QStringLiteral("Dt.Conc")}, {QStringLiteral("cxmvdlanc"), QStringLiteral("Dt.Lan")},
                   {QStringLiteral("credito"), QStringLiteral("Crédito")}, {QStringLiteral("debito"), QStringLiteral("Débito")},
                   {QStringLiteral("acumulado"), QStringLiteral("Acumulado")}, {QStringLiteral("cxmv_conta_id"), QStringLiteral("Cód.Conta")},
                   {QStringLiteral("conta_descricao"), QStringLiteral("Conta"), 160}, {QStringLiteral("tctdoc"), QStringLiteral("Tipo.Doc")},
                   {QStringLiteral("doc_notafiscal"), QStringLiteral("NF")}, {QStringLiteral("docparc"), QStringLiteral("Parcela")},
                   {QStringLiteral("cxmv_par_des"), QStringLiteral("Parceiro"), 160}, {QStringLiteral("cxmv_cc_id"), QStringLiteral("Cód.Centro.Custo")},
                   {QStringLiteral("cc_descricao"), QStringLiteral("Centro de Custo")}, {QStringLiteral("cxmvobs"), QStringLiteral("Obs"), 160},
                   {QStringLiteral("cxmv_fun_des"), QStringLiteral("Funcionário")}, {QStringLiteral("historico"), QStringLiteral("Histórico")}});
    const QList<TColunaGrade> totais{{QStringLiteral("credito"), QStringLiteral("Crédito")},
                                     {QStringLiteral("debito"), QStringLiteral("Débito")},
                                     {QStringLiteral("diferenca"), QStringLiteral("Diferença")}};
    VincularGrade(DBGridContas, fonte(&QConta),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_conta_id"), QStringLiteral("Cód.Conta")}, {QStringLiteral("conta_descricao"), QStringLiteral("Conta"), 220}} + totais);
    VincularGrade(DBGridGrupo, fonte(&QGrupoConta),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_grupoconta_cod"), QStringLiteral("Cód.Grupo")},
                                      {QStringLiteral("cxmv_grupoconta_des"), QStringLiteral("Grupo de Conta"), 220}} + totais);
    VincularGrade(DBGridCentroCusto, fonte(&QCentroCusto),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_cc_cod"), QStringLiteral("Cód.CC")}, {QStringLiteral("cxmv_cc_desc"), QStringLiteral("Centro de Custo"), 220}} +
                      totais);
    VincularGrade(DBGridCaixa, fonte(&QCaixa),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_cx_cod"), QStringLiteral("Cód.Caixa")}, {QStringLiteral("cxmv_cx_des"), QStringLiteral("Caixa"), 220}} + totais);
    VincularGrade(DBGridOfx, fonte(&QCxmvOfx),
                  {{QStringLiteral("cxmvofxdtposted"), QStringLiteral("Dt.Doc")}, {QStringLiteral("cxmvofxtrntype"), QStringLiteral("Tipo")},
                   {QStringLiteral("cxmvofxtrnamt"), QStringLiteral("Valor")}, {QStringLiteral("conciliado"), QStringLiteral("Conciliado")},
                   {QStringLiteral("restante"), QStringLiteral("Restante")}});

    auto *lookupCaixa = VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod = :0 and cxsta = 'A'"),
                                             QStringLiteral("select cxcod as Código, cxdes as Descrição from cx where cxdes like :0 and cxsta = 'A'"
                                                            " order by cxdes"),
                                             {EditCxDes});
    lookupCaixa->MultiplaSelecao = true;
    VincularLookupCodigo(Editpar, nullptr, QStringLiteral("select pardes from par where parcod = :0 and coalesce(parsit, '') <> 'I'"),
                         QStringLiteral("select parcod as Código, pardes as Descrição, parcnpjcpf as CNPJ from par where pardes like :0"
                                        " and coalesce(parsit, '') <> 'I' order by pardes"),
                         {EditparDes});
    VincularLookupCodigo(EditConta, nullptr, QStringLiteral("select conta_descricao from conta where conta_id = :0"),
                         QStringLiteral("select conta_id as Código, conta_descricao as Descrição from conta where conta_descricao like :0"
                                        " order by conta_descricao"),
                         {EditContaDes});

    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // reconciling (and undoing it) marks movements that exist: the alter right
    protegerAcao(bbConciliar, TDireito::Alterar);
    connect(bbConciliar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Conciliar(); }); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(false); }); });
    connect(bbResumo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(true); }); });
    connect(bbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGridCXMV, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    connect(DBGridCXMV->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGridCXMV, coluna, QStringLiteral("Busca de Movimentos"), QStringLiteral("Movimento não encontrado."));
    });
    resize(1300, 680);
}

TFiltrosExtrato TFrmExtrMovCx::Filtros() const
{
    TFiltrosExtrato f;
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.porLancamento = ComboData->currentIndex() == 1;
    f.caixas = CodigosExtrato(EditCxCod, EditCxDes);
    f.parceiro = Editpar->text().trimmed().toInt();
    f.conta = EditConta->text().trimmed().toInt();
    f.documento = EditDocnum->text().trimmed();
    f.valorDe = ValorExtrato(Edit1);
    f.valorAte = ValorExtrato(Edit3);
    return f;
}

void TFrmExtrMovCx::Selecionar()
{
    const TFiltrosExtrato f = Filtros();
    const TFiltroSQL movimentos = TExtratoCaixa::SQLMovimentos(f);
    QCxmv.Selecionar(movimentos.sql, movimentos.valores, {}, QString());
    const auto abrir = AbrirComFiltro;
    abrir(QConta, TExtratoCaixa::SQLResumo(f, TResumoExtrato::Conta));
    abrir(QGrupoConta, TExtratoCaixa::SQLResumo(f, TResumoExtrato::GrupoConta));
    abrir(QCentroCusto, TExtratoCaixa::SQLResumo(f, TResumoExtrato::CentroCusto));
    abrir(QCaixa, TExtratoCaixa::SQLResumo(f, TResumoExtrato::Caixa));
    abrir(QCxmvOfx, TExtratoCaixa::SQLOfx(f));
    const TSaldosExtrato s = TExtratoCaixa::Saldos(f);
    lbSaldoInicial->setText(s.saldoInicial.paraTextoBR(2));
    lbSaldoFinal->setText(s.saldoFinal.paraTextoBR(2));
    lbEntradas->setText(s.entradas.paraTextoBR(2));
    lbSaidas->setText(s.saidas.paraTextoBR(2));
    lbDiferenca->setText(s.diferenca().paraTextoBR(2));
    lbRegistros->setText(QString::number(QCxmv.Q.quantidadeRegistros()));
    GrupoOfx->setVisible(f.caixas.size() == 1 && EditCxCod->text().trimmed() != TextoVarios &&
                         ExisteRegistro(QStringLiteral("select cxtipo from cx where cxtipo = 'BANCO' and cxcod = :0"), f.caixas.first()));
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGridCXMV)) m->definirTituloColuna(0, QStringLiteral(" "));
    Abas->setCurrentIndex(0);
    AtualizarSelecao();
}

void TFrmExtrMovCx::MarcarLinha()
{
    if (!QCxmv.Q.ativo() || QCxmv.Q.vazio()) return;
    ExecutarTratandoExcecao([this] { QCxmv.MarcarDesmarcar(); });
    AtualizarSelecao();
}

void TFrmExtrMovCx::MarcarTodas()
{
    if (!QCxmv.Q.ativo()) return;
    m_titulo = !m_titulo;
    ExecutarTratandoExcecao([this] { QCxmv.MarcarTodos(m_titulo); });
    if (TModeloDataSet *m = ModeloDaGrade(DBGridCXMV)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarSelecao();
}

void TFrmExtrMovCx::AtualizarSelecao()
{
    const Decimal total = QCxmv.Total(QStringLiteral("credito")) + QCxmv.Total(QStringLiteral("debito"));
    lbSelecionados->setText(QStringLiteral("Movimentos selecionados: %1  Total R$: ").arg(QCxmv.Quantidade()) + total.paraTextoBR(2));
}

QList<TMovimentoMarcado> TFrmExtrMovCx::Marcados()
{
    QList<TMovimentoMarcado> r;
    if (!QCxmv.Q.ativo()) return r;
    QCxmv.ComMarcados(QStringLiteral("Nenhum título marcado para conciliação."), [&r](TDataSet &ds) {
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            TMovimentoMarcado m;
            m.empresa = ds.campo(QStringLiteral("cxmvempparcod")).inteiro();
            m.codigo = ds.campo(QStringLiteral("cxmvcod")).inteiro();
            m.caixa = ds.campo(QStringLiteral("cxmv_cx_cod")).inteiro();
            const Decimal credito = ds.campo(QStringLiteral("credito")).decimal();
            m.valor = credito != Decimal(0) ? credito : ds.campo(QStringLiteral("debito")).decimal();
            m.natureza = ds.campo(QStringLiteral("tipo")).texto();
            m.conciliacao = ds.campo(QStringLiteral("cxmv_d_conc")).valor().toDate();
            m.parceiro = ds.campo(QStringLiteral("cxmv_par_des")).texto();
            m.conciliado = !ds.campo(QStringLiteral("cxmvcheckdt")).nulo();
            r << m;
        }
    });
    return r;
}

void TFrmExtrMovCx::Conciliar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<TMovimentoMarcado> marcados = Marcados();
    if (marcados.isEmpty()) return;
    const bool desfazer = std::all_of(marcados.begin(), marcados.end(), [](const TMovimentoMarcado &m) { return m.conciliado; });
    const bool nenhum = std::none_of(marcados.begin(), marcados.end(), [](const TMovimentoMarcado &m) { return m.conciliado; });
    if (nenhum && TConciliacaoCaixa().PorLinhaOfx(marcados)) {
        if (TFormExtOFX *aberta = FormExtOFXAberta()) {
            MostrarMensagem(QStringLiteral("A tela de conciliação OFX já está aberta. A nova seleção não foi adicionada."), tmInformacao);
            aberta->showNormal();
            aberta->raise();
            return;
        }
        {
            TFormExtOFX janela(marcados, this);
            janela.exec();
        }
        Selecionar();
        return;
    }
    const int n = TConciliacaoCaixa().Conciliar(marcados, desfazer);
    Selecionar();
    MostrarMensagem(desfazer ? QStringLiteral("Conciliação estornada.") : QStringLiteral("%1 movimento(s) conciliado(s).").arg(n), tmInformacao);
}

void TFrmExtrMovCx::Exportar()
{
    if (!QCxmv.Q.ativo() || QCxmv.Q.vazio()) {
        MostrarMensagem(QStringLiteral("não há o que ser exportado!"), tmInformacao);
        return;
    }
    TFonteDataSet fonte(QCxmv.Q);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Extrato de Movimentação de Caixa")));
}

void TFrmExtrMovCx::Imprimir(bool resumo)
{
    Selecionar();
    if (QCxmv.Q.vazio()) {
        MostrarMensagem(QStringLiteral("não há o que ser impresso!"), tmAdvertencia);
        return;
    }
    const int layout = ComboLayout->currentIndex() + 1;
    TRelatorioVisualizador r(TExtratoCaixa::NomeRelatorio(resumo, layout));
    TExtratoCaixa::ParametrosRelatorio(r, Filtros(), layout);
    r.Visualizar(frVisualizar);
}

