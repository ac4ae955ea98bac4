/*
 * Runs a window that loads priced products into m_linhas, lets the user mark them and retype
 * prices, and prints or exports the marked ones. m_linhas holds the data and the grid only shows
 * it: tbSelecionarClick fills the vector, mostrarLinhas redraws the cells from it, and edits go
 * into the vector before the cells are rewritten. Printing and exporting read the vector, so they
 * carry the adjusted prices. m_preenchendo is raised whenever code writes cells, so that
 * cellChanged reacts to the user's typing alone. Nothing here writes a price back to the database.
 */
#include "pricing/queries/FrmSugCad.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

QString ArquivoLogoCatalogo()
{
    // A setting made only of spaces counts as unset because of the trim, and the default path is
    // then used. The path is returned without checking that the file exists.
    const QString configurado = LerRegistroUsuario(QStringLiteral("LogoCatalogo")).trimmed();
    return configurado.isEmpty() ? QDir(PastaPrograma()).filePath(QStringLiteral("Logo.bmp")) : configurado;
}

namespace {
QString PrecoSugestao(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }
} // namespace

TFrmSugCad::TFrmSugCad(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmSugCad"));
    setWindowTitle(QStringLiteral("Imprimir Sugestão de Cadastro"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os produtos"}, {"tbExportar", "Exportar", "Exporta os produtos marcados"},
                                           {"tbImprimir", "&Imprimir", "Imprime os produtos marcados"}, BotaoAjuda, BotaoSair}));
    // The buttons are looked up by the names given in the bar's list above, so a name changed
    // there has to change here too.
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    // Each row takes two statements: the first describes one exact code, the second lists the
    // records whose description matches a LIKE pattern. Both receive their value as :0.
    EditLP = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditLP"), QStringLiteral("select lpdes from lp where lpcod=:0 order by lpdes"),
                                   QStringLiteral("select lpcod,lpdes as Descrição from lp where lpdes like :0 order by lpdes"));
    EditDepCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditDepCod"), QStringLiteral("select deppdes from depp where deppcod = :0"),
                                       QStringLiteral("select deppcod, deppdes as Descrição from depp where deppdes like :0 order by deppdes"));
    EditSecpCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditSecpCod"), QStringLiteral("select secpdes from secp where secpcod = :0"),
                                        QStringLiteral("select secpcod, secpdes as Descrição from secp where secpdes like :0 order by secpdes"));
    EditCatCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditCatCod"), QStringLiteral("select catdes from cat where catcod = :0"),
                                       QStringLiteral("select catcod, catdes as Descrição from cat where catdes like :0 order by catdes"));
    EditScatCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditScatCod"), QStringLiteral("select scatdes from scat where scatcod = :0"),
                                        QStringLiteral("select scatcod, scatdes as Descrição from scat where scatdes like :0 order by scatdes"));
    EditSegCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditSegCod"), QStringLiteral("select segdes from seg where segcod=:0"),
                                       QStringLiteral("select segcod,segdes from seg where segdes like :0 order by segdes"));
    EditMarca = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditMarca"), QStringLiteral("select marcasdes from marcas where marcascod = :0"),
                                      QStringLiteral("select marcascod, marcasdes as Descrição from marcas where marcasdes like :0 order by marcasdes"));
    // A supplier is a par row that also has a forn row. The join keeps other par records out of
    // both the description and the list.
    EditFor = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditFor"),
                                    QStringLiteral("select pardes as Fornecedor from forn join par on parcod =:0 and forparcod=parcod"),
                                    QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CNPJ from par join forn on pardes like :0 "
                                                   "and parcod = forparcod order by pardes"));
    int l = 0;
    const std::pair<const char *, QWidget *> linhas[] = {{"Livro", EditLP.linha},         {"Departamento", EditDepCod.linha},
                                                         {"Seção", EditSecpCod.linha},    {"Categoria", EditCatCod.linha},
                                                         {"SubCategoria", EditScatCod.linha}, {"Segmento", EditSegCod.linha},
                                                         {"Marca", EditMarca.linha},      {"Fornecedor", EditFor.linha}};
    // The eight rows fill two blocks of four, each block taking a label column and a field column.
    // "Segmento" has l = 5, so it lands in row 5 % 4 = 1, with its label in column (5 / 4) * 2 = 2
    // and its field in column 3. Row 4 stays free for the title and the channel; a ninth entry
    // here would collide with them.
    for (const auto &[t, w] : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(t), filtros), l % 4, (l / 4) * 2);
        g->addWidget(w, l % 4, (l / 4) * 2 + 1);
        ++l;
    }
    ComboBoxTitulo = new QComboBox(filtros);
    ComboBoxTitulo->setObjectName(QStringLiteral("ComboBoxTitulo"));
    ComboBoxTitulo->addItems({QStringLiteral("Sugestão de Cadastro"), QStringLiteral("Tabela de Preço")});
    g->addWidget(new QLabel(QStringLiteral("Título"), filtros), 4, 0);
    g->addWidget(ComboBoxTitulo, 4, 1);
    auto *canal = new QGroupBox(QStringLiteral("Canal de Atendimento"), filtros);
    canal->setObjectName(QStringLiteral("RgCanal"));
    auto *vc = new QHBoxLayout(canal);
    const QString canais[] = {QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QString::fromUtf8(kLegendaForcaVendas)};
    // The position of each button is its channel: Filtro casts the index to TCanalPreco, so the
    // captions must keep the order of that enum.
    for (int i = 0; i < 3; ++i) vc->addWidget(RgCanal[i] = new QRadioButton(canais[i], canal));
    RgCanal[0]->setChecked(true);
    cbContribuinte = new QCheckBox(QStringLiteral("Contribuinte"), canal);
    cbContribuinte->setObjectName(QStringLiteral("cbContribuinte"));
    cbContribuinte->setChecked(true);
    vc->addWidget(cbContribuinte);
    g->addWidget(canal, 4, 2, 1, 2);
    v->addWidget(filtros);
    DBGrid1 = new QTableWidget(0, 7, corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // This also creates the header items. mostrarLinhas dereferences the one of the mark column,
    // so the labels have to be set before its first call.
    DBGrid1->setHorizontalHeaderLabels({m_marcaTitulo, QStringLiteral("Código de Barras"), QStringLiteral("Produto"), QStringLiteral("Referência"),
                                        QStringLiteral("Mult"), QStringLiteral("Preço UN"), QStringLiteral("Preço CX")});
    DBGrid1->setColumnWidth(ColMarca, 24);
    DBGrid1->setColumnWidth(ColProduto, 320);
    // Double click is not among the edit triggers, because it toggles the row's mark through the
    // connection below.
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    v->addWidget(DBGrid1, 1);
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { tbExportarClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    LigarBotaoAjuda(this);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    // Fires for every change of a cell, including those made by code. The flag separates the two
    // cases, and the column test leaves just the two prices to DefinirPreco.
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (!m_preenchendo && (coluna == ColPrecoUn || coluna == ColPrecoCx)) DefinirPreco(linha, coluna, DBGrid1->item(linha, coluna)->text());
    });
    // m_linhas is still empty here, so the window opens with export and print disabled.
    atualizarBotoes();
    resize(1000, 620);
}

TFiltroSugestao TFrmSugCad::Filtro() const
{
    TFiltroSugestao f;
    f.livro = EditLP.valor();
    f.empresa = EmpresaAtual;
    // The radio buttons exclude one another and the constructor checks the first, so one index
    // matches and becomes the channel.
    for (int i = 0; i < 3; ++i)
        if (RgCanal[i]->isChecked()) f.canal = TCanalPreco(i);
    f.contribuinte = cbContribuinte->isChecked();
    f.departamento = EditDepCod.valor();
    f.secao = EditSecpCod.valor();
    f.categoria = EditCatCod.valor();
    f.subcategoria = EditScatCod.valor();
    f.segmento = EditSegCod.valor();
    f.marca = EditMarca.valor();
    f.fornecedor = EditFor.valor();
    return f;
}

void TFrmSugCad::tbSelecionarClick()
{
    const TFiltroSugestao f = Filtro();
    // The book is the one filter required here; the others may stay 0. The check comes before the
    // query, so a refused selection leaves the current rows and their edits in place.
    if (f.livro <= 0) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos o livro de preço."), tmAdvertencia);
        return;
    }
    // The statement and its values are built together, so the values must be bound in the order
    // given, and before the query is opened.
    const TSQLMontado s = SQLSugestaoCadastro(f);
    TConsulta q(s.sql);
    q.definirParametros(s.valores);
    q.abrir();
    // The old rows are dropped only after the query has opened; an exception while opening would
    // leave the previous list intact. From here on, earlier marks and typed prices are gone.
    m_linhas.clear();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaSugestao l;
        l.catalogo.marca = q.texto(QStringLiteral("marcasdes"));
        l.catalogo.subcategoria = q.texto(QStringLiteral("scatdes"));
        l.catalogo.codigoBarras = q.texto(QStringLiteral("uve_cod_barras"));
        l.catalogo.descricao = q.texto(QStringLiteral("prodes"));
        l.catalogo.referencia = q.texto(QStringLiteral("proref"));
        l.catalogo.multiplicador = q.inteiro(QStringLiteral("uvemult"));
        l.catalogo.precoUnitario = q.decimal(QStringLiteral("vun"));
        l.catalogo.precoEmbalagem = q.decimal(QStringLiteral("vcx"));
        l.produto = q.inteiro(QStringLiteral("uveestprocod"));
        l.embalagem = q.inteiro(QStringLiteral("uvessegcod"));
        l.unidade = q.texto(QStringLiteral("uveun"));
        m_linhas.push_back(l);
    }
    // New rows start marked by the default of TLinhaSugestao, so the header mark is put back to
    // "X" to agree with them, even if it had been cleared before.
    m_marcaTitulo = QStringLiteral("X");
    mostrarLinhas();
}

void TFrmSugCad::mostrarLinhas()
{
    // setItem emits cellChanged. Without the flag, filling a unit price would call DefinirPreco,
    // which would parse the formatted text back into m_linhas and reach for a packaging price cell
    // that may not exist yet.
    m_preenchendo = true;
    DBGrid1->setRowCount(int(m_linhas.size()));
    DBGrid1->horizontalHeaderItem(ColMarca)->setText(m_marcaTitulo);
    const QColor info = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const TLinhaSugestao &l = m_linhas[size_t(i)];
        const QString textos[] = {l.marcada ? QStringLiteral("X") : QString(), l.catalogo.codigoBarras, l.catalogo.descricao, l.catalogo.referencia,
                                  QString::number(l.catalogo.multiplicador), PrecoSugestao(l.catalogo.precoUnitario), PrecoSugestao(l.catalogo.precoEmbalagem)};
        for (int c = 0; c < 7; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            const bool preco = c == ColPrecoUn || c == ColPrecoCx;
            // Only the two price columns can be edited. The mark column is painted white like
            // them, though it changes by double click or by its title and not by typing.
            item->setFlags(preco ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setBackground(preco || c == ColMarca ? QColor(Qt::white) : info);
            if (preco || c == ColMult) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(i, c, item);
        }
    }
    m_preenchendo = false;
    atualizarBotoes();
}

void TFrmSugCad::atualizarBotoes()
{
    // The buttons depend on there being rows, not on marks, so printing and exporting must still
    // cope with a list where nothing is marked.
    tbExportar->setEnabled(!m_linhas.empty());
    tbImprimir->setEnabled(!m_linhas.empty());
}

void TFrmSugCad::DefinirPreco(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    TLinhaCatalogo &c = m_linhas[size_t(linha)].catalogo;
    Decimal valor;
    // Text that cannot be parsed arrives as an exception. m_linhas has not been touched at that
    // point, so redrawing from it puts the previous price back in the cell.
    try {
        valor = TextoParaValor(texto);
    } catch (const std::exception &) {
        MostrarMensagem(QStringLiteral("Valor inválido: ") + texto, tmAdvertencia);
        mostrarLinhas();
        return;
    }
    // A negative price is taken as zero rather than refused.
    if (valor < Decimal()) valor = Decimal();
    // A multiplier of zero or less counts as 1, which keeps the division below defined and makes
    // both prices equal.
    const Decimal mult(c.multiplicador > 0 ? c.multiplicador : 1);
    // The typed price is kept as entered and the other is derived from it. With a multiplier of
    // 12, a unit price of 2.50 gives a packaging price of 30.00. With a multiplier of 3, a
    // packaging price of 10.00 gives a unit price of 3.33, and the packaging price stays 10.00
    // instead of becoming 3 * 3.33 = 9.99.
    if (coluna == ColPrecoUn) {
        c.precoUnitario = valor;
        c.precoEmbalagem = valor * mult;
    } else if (coluna == ColPrecoCx) {
        c.precoEmbalagem = valor;
        c.precoUnitario = (valor / mult).arredondado(2);
    }
    // Both cells are rewritten, the typed one to get its display format. Without the flag, writing
    // 3.33 in the example above would come back as a typed unit price and turn 10.00 into 9.99.
    m_preenchendo = true;
    DBGrid1->item(linha, ColPrecoUn)->setText(PrecoSugestao(c.precoUnitario));
    DBGrid1->item(linha, ColPrecoCx)->setText(PrecoSugestao(c.precoEmbalagem));
    m_preenchendo = false;
}

void TFrmSugCad::AlternarMarca(int linha)
{
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    TLinhaSugestao &l = m_linhas[size_t(linha)];
    // The mark changes in the vector first, since printing and exporting read it there. The header
    // mark stays as it is, whatever the rows now hold.
    l.marcada = !l.marcada;
    m_preenchendo = true;
    DBGrid1->item(linha, ColMarca)->setText(l.marcada ? QStringLiteral("X") : QString());
    m_preenchendo = false;
}

void TFrmSugCad::DBGrid1TitleClick(int coluna)
{
    if (coluna == ColMarca) {
        // The next state comes from the header mark, not from the rows. If the header shows "X"
        // and some rows were unmarked by hand, the first click unmarks all rows and the second
        // marks them all.
        m_marcaTitulo = m_marcaTitulo.isEmpty() ? QStringLiteral("X") : QString();
        for (TLinhaSugestao &l : m_linhas) l.marcada = !m_marcaTitulo.isEmpty();
        mostrarLinhas();
        return;
    }
    if (m_linhas.empty()) return;
    BuscarNaColunaTabela(DBGrid1, coluna, QStringLiteral("Busca de Produto"), QStringLiteral("Produto não encontrado."));
}

std::vector<TLinhaCatalogo> TFrmSugCad::LinhasMarcadas() const
{
    // Returns copies in grid order with the prices as edited, so later changes in the window do
    // not reach a list already taken. An empty result means that nothing is marked.
    std::vector<TLinhaCatalogo> r;
    for (const TLinhaSugestao &l : m_linhas)
        if (l.marcada) r.push_back(l.catalogo);
    return r;
}

TCabecalhoCatalogo TFrmSugCad::Cabecalho() const
{
    TCabecalhoCatalogo c;
    // The heading is put together anew on each call: the town comes from the current company's
    // record and the date from the server's clock, not the workstation's.
    c.municipio = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual));
    c.data = DataHoraServidor().date();
    c.titulo = ComboBoxTitulo->currentText();
    c.livro = EditLP.valor();
    c.livroDescricao = ValorTexto(SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = :0"), c.livro));
    c.logo = ArquivoLogoCatalogo();
    return c;
}

void TFrmSugCad::tbExportarClick()
{
    // only the marked rows
    QStandardItemModel modelo(0, 11);
    // The labels are the field names of the query, apart from the mark. Their order must match the
    // values array below, position by position.
    const QStringList rotulos{QStringLiteral("X"),        QStringLiteral("marcasdes"), QStringLiteral("scatdes"), QStringLiteral("uve_cod_barras"),
                              QStringLiteral("prodes"),   QStringLiteral("proref"),    QStringLiteral("uvemult"), QStringLiteral("vun"),
                              QStringLiteral("vcx"),      QStringLiteral("uveestprocod"), QStringLiteral("uvessegcod")};
    modelo.setHorizontalHeaderLabels(rotulos);
    for (const TLinhaSugestao &l : m_linhas) {
        if (!l.marcada) continue;
        QList<QStandardItem *> itens;
        const QVariant valores[] = {QStringLiteral("X"),
                                    l.catalogo.marca,
                                    l.catalogo.subcategoria,
                                    l.catalogo.codigoBarras,
                                    l.catalogo.descricao,
                                    l.catalogo.referencia,
                                    l.catalogo.multiplicador,
                                    QVariant::fromValue(l.catalogo.precoUnitario),
                                    QVariant::fromValue(l.catalogo.precoEmbalagem),
                                    l.produto,
                                    l.embalagem};
        for (const QVariant &v : valores) {
            auto *item = new QStandardItem;
            // The value is stored as a variant under the edit role, so numbers and decimals stay
            // typed in the model instead of becoming formatted text.
            item->setData(v, Qt::EditRole);
            itens << item;
        }
        modelo.appendRow(itens);
    }
    // The source works on a pointer to the local model, so neither may be used after this method
    // returns.
    TFonteModelo fonte(&modelo);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Sugestao De Cadastro ")));
}

void TFrmSugCad::tbImprimirClick()
{
    // Print is enabled as soon as there are rows, so an empty selection can get here. It ends
    // silently, before Cabecalho queries the server.
    const std::vector<TLinhaCatalogo> marcadas = LinhasMarcadas();
    if (marcadas.empty()) return;
    const TCabecalhoCatalogo cabecalho = Cabecalho();
    // The drawing function captures the heading and the rows by reference, so it has to run before
    // this method returns.
    ExecutarRvSystemA4(cabecalho.titulo, QPageLayout::Portrait, [&](TPaginaDesenhada &p) { DesenharCatalogo(p, cabecalho, marcadas); });
}
