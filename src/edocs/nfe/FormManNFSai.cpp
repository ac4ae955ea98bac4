/*
 * Shows one outgoing invoice of the current company and lets the user correct its header and
 * items. CarregarNota fills m_nota, the item dataset and the fields; Alterar turns m_editando on,
 * and atualizarEstado derives from it which buttons, fields and grid cells can be used. While
 * editing, the typed values live only in the widgets and in m_itens. Gravar gathers them with
 * coletar, has ManutencaoNFSaida check and store them, and loads the invoice again, which also
 * ends the editing; Escape drops the changes by the same reload.
 */
#include "edocs/nfe/FormManNFSai.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The items' columns, in the grid's order; the first seven and four of the expenses are
// never typed.
const QList<TColunaGrade> &ColunasManNFSai()
{
    // Positions in this list count: the lookup provider set up in the constructor addresses
    // columns 7, 8, 9, 10 and 28 by index, so inserting or moving a column means changing those
    // numbers too. The trailing true marks a locked column, which Isento and Outros also are. The
    // field nfivlicmsst appears at 18 and again at 20, so both cells show the same value.
    static const QList<TColunaGrade> colunas = {
        {QStringLiteral("nfiprocod"), QStringLiteral("Código"), 60, {}, true},
        {QStringLiteral("nfiuvecod"), QStringLiteral("Embalagem"), 70, {}, true},
        {QStringLiteral("proref"), QStringLiteral("Referência"), 90, {}, true},
        {QStringLiteral("prodes"), QStringLiteral("Descrição"), 200, {}, true},
        {QStringLiteral("nfiqtde"), QStringLiteral("Qtde"), 60, {}, true},
        {QStringLiteral("nfiuvemult"), QStringLiteral("Mult"), 50, {}, true},
        {QStringLiteral("nfivl"), QStringLiteral("Total"), 80, {}, true},
        {QStringLiteral("nficstcod"), QStringLiteral("CST ICMS"), 60},
        {QStringLiteral("nficstpiscofinscod"), QStringLiteral("CST PIS/COFINS"), 60},
        {QStringLiteral("nficstipicod"), QStringLiteral("CST IPI"), 60},
        {QStringLiteral("nficfopcod"), QStringLiteral("CFOP"), 60},
        {QStringLiteral("nficsosncod"), QStringLiteral("CSOSN"), 60},
        {QStringLiteral("nfibcicms"), QStringLiteral("BC ICMS"), 80},
        {QStringLiteral("nfialiqicms"), QStringLiteral("Aliq ICMS"), 60},
        {QStringLiteral("nfivlicms"), QStringLiteral("Valor ICMS"), 80},
        {QStringLiteral("nfivlisento"), QStringLiteral("Isento"), 70, {}, true},
        {QStringLiteral("nfivloutros"), QStringLiteral("Outros"), 70, {}, true},
        {QStringLiteral("nfibcicmsst"), QStringLiteral("BC ICMS Subst"), 80},
        {QStringLiteral("nfivlicmsst"), QStringLiteral("ICMS Subst"), 80},
        {QStringLiteral("nfialiqiva"), QStringLiteral("IVA"), 60},
        {QStringLiteral("nfivlicmsst"), QStringLiteral("Valor ST"), 80},
        {QStringLiteral("nfivlipi"), QStringLiteral("VL IPI"), 70},
        {QStringLiteral("nfialiqipi"), QStringLiteral("Aliq IPI"), 60},
        {QStringLiteral("nfivldespnrat"), QStringLiteral("Desp. Não Rat."), 80, {}, true},
        {QStringLiteral("nfivldesprat"), QStringLiteral("Desp. Rat."), 80, {}, true},
        {QStringLiteral("nfivlfrete"), QStringLiteral("Frete"), 70, {}, true},
        {QStringLiteral("nfivlseguro"), QStringLiteral("Seguro"), 70, {}, true},
        {QStringLiteral("nfivloutrasdesp"), QStringLiteral("Outras Desp."), 80},
        {QStringLiteral("nficbenef"), QStringLiteral("Cod. Beneficio"), 80},
    };
    return colunas;
}

// Hands the same widget back, so a field can be created and locked in one expression.
QLineEdit *LeituraManNFSai(QLineEdit *e)
{
    e->setReadOnly(true);
    return e;
}

// SairFrete and coletar read these texts back through TextoParaValor, so the format has to stay
// one it can parse.
QString ValorManNFSai(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// Gives an invalid QDate for an empty text or one that does not fit the pattern; callers test
// isValid or pass it on.
QDate DataManNFSai(const QLineEdit *e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Builds the window and ties the parts together. The item dataset gets its SQL and events first
// and is opened only by CarregarNota. The lookup columns are therefore registered in aposAbrir, at
// the first opening, when m_lookupGrade already exists.
TFormManNFSai::TFormManNFSai(QWidget *pai) : TFormBase(pai), m_itens(std::make_unique<TDataSet>())
{
    setObjectName(QStringLiteral("FormManNFSai"));
    setWindowTitle(QStringLiteral("Manutenção de Notas de Saída"));
    // The window deletes itself when closed, so it must be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1200, 690);
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("MANUTENÇÃO DE NOTAS DE SAÍDA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    // The bar has to exist before BotaoBarra can find its buttons by name.
    layout->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, BotaoSair}));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    // the invoice is only altered here
    protegerAcao(tbGravar, TDireito::Alterar);
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    auto *cab = new QGroupBox(QStringLiteral("Nota Fiscal"), corpo());
    auto *g = new QGridLayout(cab);
    DBEdit9 = LeituraManNFSai(new QLineEdit);
    EditOperacaoDes = LeituraManNFSai(new QLineEdit);
    EditCNPJ = LeituraManNFSai(new QLineEdit);
    EditParceiro = LeituraManNFSai(new QLineEdit);
    DBEdit3 = new QLineEdit;
    DBEdit4 = new QLineEdit;
    DBEdit8 = LeituraManNFSai(new QLineEdit);
    DBEdit6 = new QLineEdit;
    DBEdit7 = new QLineEdit;
    DBEdit11 = new QLineEdit;
    DBEdit28 = new QLineEdit;
    cbModelo = new QComboBox;
    // The first two characters of each entry are the model code that coletar stores, and
    // mostrarNota selects by index, so neither the texts nor their order can change alone.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    EditT = new QLineEdit;
    EditTDes = LeituraManNFSai(new QLineEdit);
    bbT = new QToolButton;
    bbT->setText(QStringLiteral("..."));
    RadioCIF = new QRadioButton(QStringLiteral("CIF"));
    RadioFOB = new QRadioButton(QStringLiteral("FOB"));
    auto *frete = new QGroupBox(QStringLiteral("Tipo Frete"));
    auto *hf = new QHBoxLayout(frete);
    hf->addWidget(RadioCIF);
    hf->addWidget(RadioFOB);
    // Puts the caption in the given row and the field in the row below, which is why the calls use
    // rows 0, 2 and 4. A wider field spans several columns while its caption stays in the first.
    const auto rotulo = [&](const QString &t, QWidget *w, int linha, int coluna, int largura = 1) {
        g->addWidget(new QLabel(t), linha, coluna);
        g->addWidget(w, linha + 1, coluna, 1, largura);
    };
    rotulo(QStringLiteral("Operação"), DBEdit9, 0, 0);
    rotulo(QString(), EditOperacaoDes, 0, 1, 2);
    rotulo(QStringLiteral("CNPJ/CPF"), EditCNPJ, 0, 3);
    rotulo(QStringLiteral("Cliente/Fornecedor"), EditParceiro, 0, 4, 3);
    g->addWidget(frete, 0, 7, 2, 1);
    rotulo(QStringLiteral("Número"), DBEdit3, 2, 0);
    rotulo(QStringLiteral("Série"), DBEdit4, 2, 1);
    rotulo(QStringLiteral("Lançamento"), DBEdit8, 2, 2);
    rotulo(QStringLiteral("Emissão"), DBEdit6, 2, 3);
    rotulo(QStringLiteral("Saída"), DBEdit7, 2, 4);
    rotulo(QStringLiteral("Hora Saída"), DBEdit11, 2, 5);
    rotulo(QStringLiteral("Modelo"), cbModelo, 2, 6);
    rotulo(QStringLiteral("Chave de Acesso"), DBEdit28, 4, 0, 3);
    rotulo(QStringLiteral("Transportadora"), EditT, 4, 3);
    // Row 5 is where the carrier's code field lands, one below its caption in row 4, so the button
    // sits beside it.
    g->addWidget(bbT, 5, 4);
    rotulo(QString(), EditTDes, 4, 5, 3);
    layout->addWidget(cab);

    auto *impostos = new QGroupBox(QStringLiteral("Cálculo do Imposto"), corpo());
    auto *gi = new QGridLayout(impostos);
    // Each entry points at the member that will receive the new field, so the loop both creates
    // the widget and fills the member. The flag sets only the starting state; atualizarEstado
    // later switches the three editable ones, while the others stay locked.
    const struct {
        const char *rotulo;
        QLineEdit **edit;
        bool editavel;
    } valores[] = {{"BC ICMS", &EditBCIcms, false},   {"Valor ICMS", &EditVlIcms, false},  {"BC ICMS Subst", &EditBCSt, false},
                   {"Valor ICMS Subst", &EditVlSt, false}, {"Produtos", &DBEdit17, false}, {"Frete", &DBEdit10, true},
                   {"Seguro", &EditSeguro, false},     {"Outras Desp.", &EditOutras, false}, {"IPI", &EditIPI, false},
                   {"Desconto", &EditDesconto, false}, {"Isento", &EditIsento, false},     {"Outros", &EditOutros, false},
                   {"Volumes", &DBEdit5, true},        {"Total", &DBEdit2, true}};
    int i = 0;
    for (const auto &v : valores) {
        *v.edit = new QLineEdit;
        (*v.edit)->setReadOnly(!v.editavel);
        (*v.edit)->setAlignment(Qt::AlignRight);
        // Seven fields per line, each line taking two grid rows. The ninth entry has i = 8: 8 / 7
        // is 1, so its caption goes to row 2 and its field to row 3, in column 1.
        gi->addWidget(new QLabel(QString::fromUtf8(v.rotulo)), (i / 7) * 2, i % 7);
        gi->addWidget(*v.edit, (i / 7) * 2 + 1, i % 7);
        ++i;
    }
    layout->addWidget(impostos);
    Mnfobs = new QPlainTextEdit(corpo());
    Mnfobs->setMaximumHeight(60);
    layout->addWidget(new QLabel(QStringLiteral("Observação"), corpo()));
    layout->addWidget(Mnfobs);

    DBGridNFI = new QTableView(corpo());
    DBGridNFI->setObjectName(QStringLiteral("DBGridNFI"));
    layout->addWidget(DBGridNFI, 1);
    m_itens->nome = QStringLiteral("QueryNFI");
    // The left join keeps an item whose product is not found in pro. The columns nficod and
    // nfivldesc are not shown in the grid, but coletar reads them, so they must stay in the
    // select.
    m_itens->definirSQL(QStringLiteral(
        "select nficod, nfiprocod, nfiuvecod, cast(coalesce(proref, '') as varchar(254)) as proref, "
        "cast(coalesce(prodes, '') as varchar(40)) as prodes, nfiqtde, nfiuvemult, nfivl, nficstcod, nficstpiscofinscod, "
        "nficstipicod, nficfopcod, nficsosncod, nfibcicms, nfialiqicms, nfivlicms, nfivlisento, nfivloutros, nfibcicmsst, "
        "nfivlicmsst, nfialiqiva, nfivlipi, nfialiqipi, nfivldespnrat, nfivldesprat, nfivlfrete, nfivlseguro, nfivloutrasdesp, "
        "nficbenef, nfivldesc from nfi left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq, nficod"));
    // the items are corrected, never added nor removed
    m_itens->antesInserir = [](TDataSet &) { throw Abortar(); };
    m_itens->antesExcluir = [](TDataSet &) { throw Abortar(); };
    // Runs at every opening, so formats and the rate handler are set again for each invoice, while
    // the lookup columns are added just once.
    m_itens->aposAbrir = [this](TDataSet &ds) {
        // Codes are left out of the money format; a CFOP 5102 would otherwise appear with a
        // thousands separator and two decimals.
        for (TCampo *c : ds.campos())
            if (c->ehNumero() && c->nome() != QLatin1String("nficfopcod") && c->nome() != QLatin1String("nfiprocod")
                && c->nome() != QLatin1String("nfiuvecod") && c->nome() != QLatin1String("nficod"))
                c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
        // A new rate recalculates the ICMS value: a base of 200.00 at 18 gives 200 * 18 / 100 =
        // 36.00. A change of the base alone does not trigger it, and the value can still be typed
        // over afterwards.
        ds.campo(QStringLiteral("nfialiqicms")).aoMudar = [](TCampo &c) {
            TDataSet &d = *c.dataSet();
            d.campo(QStringLiteral("nfivlicms"))
                .definirValor(QVariant::fromValue(d.campo(QStringLiteral("nfibcicms")).decimal() * c.decimal() / Decimal(100)));
        };
        // Without the test for an empty list, each invoice loaded would register the five columns
        // again.
        if (m_lookupGrade && m_lookupGrade->Colunas.isEmpty()) {
            // Supplies the SQL for a lookup column. With tipo 1 the query confirms one typed code,
            // bound to :0; otherwise it lists the choices, and :0 is the search pattern. Both
            // forms must keep the same filters, or a code missing from the list could still be
            // confirmed by typing.
            const auto provedor = [this](QTableView *, int coluna, int tipo, QString &sql) {
                const bool descrever = tipo == 1;
                switch (coluna) {
                // The case numbers are indexes into ColunasManNFSai; this one is the ICMS
                // situation.
                case 7:
                    sql = descrever ? QStringLiteral("select cstcod from cst where cstcod=:0")
                                    : QStringLiteral("select cstcod as CST,csttributacao AS DESCRICAO,cstorigem AS ORIGEM from cst "
                                                     "where cast(cstorigem as varchar(254)) like :0 order by csttributacao;");
                    break;
                case 8:
                    // the company's tax regime; the company goes bound, after the code
                    sql = (descrever ? QStringLiteral("select cstpiscofins_cod from cstpiscofins ")
                                     : QStringLiteral("select cstpiscofins_cod as CST, cstpiscofins_descricao as DESCRICAO from cstpiscofins "))
                        + QStringLiteral("join regtrib on regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod ")
                        + (descrever ? QStringLiteral("where cstpiscofins_cod = :0 and cstpiscofins_nat in ('S','A') and empparcod = :1 ")
                                     : QStringLiteral("where cstpiscofins_descricao like :0 and cstpiscofins_nat in ('S','A') and empparcod = :1 "
                                                      "order by cstpiscofins_descricao"));
                    break;
                // The limit of 50 stands in both queries, so a typed IPI code below it finds no
                // row. The cast makes the comparison numeric, as the code is compared as text
                // elsewhere.
                case 9:
                    sql = descrever ? QStringLiteral("select cst_ipicod from cst_ipi where cst_ipicod=:0 and cast(cst_ipicod as integer) >= 50 ")
                                    : QStringLiteral("select cst_ipicod as CST,cst_ipides AS DESCRICAO  from cst_ipi where cst_ipides like :0 "
                                                     "and cast(cst_ipicod as integer) >= 50 order by cst_ipides;");
                    break;
                // The braces are required: without them the later labels would jump over the
                // initialisation of origem.
                case 10: {
                    // the origin letter is one of three fixed letters, never typed
                    const QString origem = ManutencaoNFSaida::LetraOrigemCFOP(m_nota.parceiro, EmpresaAtual);
                    sql = descrever ? QStringLiteral("select cfopcod from cfop where cfopcod = :0 and cfopnat = 'S' and cfoporig = '%1'").arg(origem)
                                    : QStringLiteral("select cfopcod as Codigo, cast(substr(cfopdes, 1, 200) as varchar(200)) as Descricao "
                                                     "from cfop where cast(cfopcod as varchar(254)) like :0 and cfopnat = 'S' "
                                                     "and cfoporig = '%1' order by cfopcod")
                                          .arg(origem);
                    break;
                }
                case 28:
                    sql = descrever ? QStringLiteral("select ben_id from beneficios where ben_id=:0  ")
                                    : QStringLiteral("select ben_id as Cod,ben_des AS DESCRICAO  from beneficios where ben_des like :0 "
                                                     "order by ben_des;");
                    break;
                default:
                    break;
                }
            };
            for (int coluna : {7, 8, 9, 10, 28}) m_lookupGrade->AdicionarColuna(coluna, {}, provedor);
            // the PIS/COFINS situation of the company's tax regime: the company bound
            for (TColunaLookup &l : m_lookupGrade->Colunas)
                if (l.Coluna == 8) l.ParametrosAdicionais = {EmpresaAtual};
        }
    };
    m_fonteItens = new TFonteDados(m_itens.get(), this);
    VincularGrade(DBGridNFI, m_fonteItens, ColunasManNFSai());
    m_lookupGrade = new TCriadorLookupGrid(DBGridNFI);
    m_autoEdicao = std::make_unique<TDBGridAutoEdit>(DBGridNFI);

    // The first query turns a typed code into the name shown in EditTDes, the second searches by
    // name. Both accept only partners registered in forn with type 'TR'.
    VincularLookupCodigo(EditT, bbT, QStringLiteral("select pardes from forn join par on forparcod = :0 and fortforcod='TR' and forparcod=parcod"),
                         QStringLiteral("select forparcod as cod,cast(pardes as varchar(254)) as Razao from forn join par on pardes like :0 "
                                        "and fortforcod='TR' and forparcod=parcod order by pardes"),
                         {EditTDes});

    // The wrapper handles exceptions such as the "not found" of CarregarNota, because an exception
    // must not leave a slot and enter Qt's event loop.
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // The field can also lose the focus while the invoice is only being viewed; the flag keeps the
    // check and the freight split out of that case.
    connect(DBEdit7, &QLineEdit::editingFinished, this, [this] {
        if (m_editando) SairDataSaida();
    });
    connect(DBEdit10, &QLineEdit::editingFinished, this, [this] {
        if (m_editando) ExecutarTratandoExcecao([this] { SairFrete(); });
    });
    // Comes last because it uses the buttons, the fields and m_autoEdicao. With no invoice loaded,
    // only search and exit are enabled.
    atualizarEstado();
}

// Defined here, where the included headers complete the types held by the unique_ptr members, as
// their deletion needs.
TFormManNFSai::~TFormManNFSai() = default;

// The local line edit is never shown; it only receives the chosen code. If nothing is chosen it
// stays empty, toInt gives 0, and the invoice on screen remains.
void TFormManNFSai::tbBuscarClick()
{
    // the company goes bound; every invoice of the pattern is listed, so the newest are found
    QLineEdit codigo;
    PesquisarCodigo(nullptr, {&codigo}, {}, ManutencaoNFSaida::SqlBuscaNotas(), false, true, false, {EmpresaAtual});
    if (codigo.text().toInt() > 0) CarregarNota(codigo.text().toInt());
}

// Also serves to give up an edit and to refresh after saving, since it replaces m_nota, the items
// and every field, and turns editing off.
void TFormManNFSai::CarregarNota(int nfcod)
{
    // The code is looked up together with the current company, so an invoice of another company
    // counts as not found. The exception leaves before anything is changed, and the previous
    // invoice stays loaded.
    if (ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfcod = :0 and nfempparcod = :1"), {nfcod, EmpresaAtual})) != nfcod)
        throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    m_nota = ManutencaoNFSaida::Carregar(nfcod);
    m_editando = false;
    // The query runs again only on opening, so the dataset is closed before the parameter takes
    // the new invoice code. Opening fires aposAbrir.
    m_itens->fechar();
    m_itens->definirParametro(0, nfcod);
    m_itens->abrir();
    mostrarNota();
    atualizarEstado();
}

// Copies m_nota to the fields and fetches the descriptions it does not hold as text. Codes of zero
// are shown as an empty field, which coletar turns back into 0.
void TFormManNFSai::mostrarNota()
{
    const NotaManutencaoNF &n = m_nota;
    DBEdit9->setText(n.opnfcod > 0 ? QString::number(n.opnfcod) : QString());
    EditOperacaoDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                                                        n.opnfcod)));
    // A row of two columns comes back as a list. If the partner is not found, value(0) and
    // value(1) give empty variants instead of reading past the end.
    const QVariantList par = SelecionarValor(QStringLiteral("select coalesce(parcnpjcpf, ''), pardes from par where parcod = :0"), n.parceiro).toList();
    EditCNPJ->setText(FormatarCPFCNPJ(ValorTexto(par.value(0))));
    EditParceiro->setText(ValorTexto(par.value(1)));
    // Anything other than "F" counts as CIF, and coletar then returns it as "C".
    RadioCIF->setChecked(n.tipoFrete != QLatin1String("F"));
    RadioFOB->setChecked(n.tipoFrete == QLatin1String("F"));
    DBEdit3->setText(QString::number(n.numero));
    DBEdit4->setText(n.serie);
    DBEdit8->setText(SelecionarValor(QStringLiteral("select nfcadhorario from nf where nfcod = :0"), n.nfcod)
                         .toDateTime()
                         .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    DBEdit6->setText(n.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    DBEdit7->setText(n.saida.toString(QStringLiteral("dd/MM/yyyy")));
    DBEdit11->setText(n.horaSaida.toString(QStringLiteral("hh:mm:ss")));
    // The combo knows only two models, so a value other than 55 is shown as 01.
    cbModelo->setCurrentIndex(n.modelo == QLatin1String("55") ? 0 : 1);
    DBEdit28->setText(n.chave);
    EditT->setText(n.transportadora > 0 ? QString::number(n.transportadora) : QString());
    EditTDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), n.transportadora)));
    DBEdit2->setText(ValorManNFSai(n.vl));
    DBEdit17->setText(ValorManNFSai(n.vlPro));
    DBEdit10->setText(ValorManNFSai(n.vlFrete));
    DBEdit5->setText(FormatarNumero(QStringLiteral("#,##0"), n.volumes));
    Mnfobs->setPlainText(n.obs);
    mostrarSomas();
}

// Sums what is stored in the database and not what is in the grid, so typed changes show up here
// only after saving. Rounding first matters: two items of 10.004 give 10.00 + 10.00 = 20.00, while
// rounding the sum 20.008 would show 20.01.
void TFormManNFSai::mostrarSomas()
{
    // each item's value to cents before it is added
    const QVariantList s = SelecionarValor(
        QStringLiteral("select sum(round(nfibcicms, 2)), sum(round(nfivlicms, 2)), sum(round(nfibcicmsst, 2)), sum(round(nfivlicmsst, 2)), "
                       "sum(round(nfivlseguro, 2)), sum(round(nfivloutrasdesp, 2)), sum(round(nfivlipi, 2)), sum(round(nfivldesc, 2)), "
                       "sum(round(nfivlisento, 2)), sum(round(nfivloutros, 2)) from nfi where nfinfcod = :0"),
        m_nota.nfcod)
                                .toList();
    // Follows the order of the columns in the select, one field per sum; a change in one list must
    // be made in the other.
    const QList<QLineEdit *> edits{EditBCIcms, EditVlIcms, EditBCSt, EditVlSt, EditSeguro, EditOutras, EditIPI, EditDesconto, EditIsento, EditOutros};
    for (int i = 0; i < edits.size(); ++i) edits[i]->setText(ValorManNFSai(ValorDecimal(s.value(i))));
}

// The single place that decides what can be used, from m_nota.nfcod, m_editando and the emission
// type. It must be called after each change of those values.
void TFormManNFSai::atualizarEstado()
{
    const bool tem = m_nota.nfcod > 0;
    tbAlterar->setEnabled(tem && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbBuscar->setEnabled(!m_editando);
    // Exit is closed during an edit; the ways out are saving or confirming the Escape question.
    tbSair->setEnabled(!m_editando);
    // Combo and radio buttons have no read-only mode, so this group is disabled as a whole. The
    // line edits below go read-only instead, which still lets their text be selected and copied.
    for (QWidget *w : std::initializer_list<QWidget *>{cbModelo, RadioCIF, RadioFOB, EditT, bbT}) w->setEnabled(m_editando);
    for (QLineEdit *e : {DBEdit6, DBEdit7, DBEdit11, DBEdit10, DBEdit5, DBEdit2}) e->setReadOnly(!m_editando);
    Mnfobs->setReadOnly(!m_editando);
    // number, series and key are typed only for an invoice issued by the other party
    const bool terceiro = m_editando && m_nota.tipoEmissao == QLatin1String("T");
    for (QLineEdit *e : {DBEdit3, DBEdit4, DBEdit28}) e->setReadOnly(!terceiro);
    m_autoEdicao->DefinirEditavel(m_editando);
}

// Returns true only when editing really began. The right is checked first, then that an invoice is
// loaded and not yet in edit, and last PodeEditar, which can refuse this particular invoice; until
// then nothing has changed.
bool TFormManNFSai::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_nota.nfcod <= 0 || m_editando) return false;
    if (!ManutencaoNFSaida::PodeEditar(m_nota.nfcod)) return false;
    m_editando = true;
    atualizarEstado();
    DBEdit6->setFocus();
    return true;
}

bool TFormManNFSai::SairDataSaida()
{
    const QDate emissao = DataManNFSai(DBEdit6), saida = DataManNFSai(DBEdit7);
    // Equal dates pass. If either date is empty or malformed there is nothing to compare, and the
    // method returns true.
    if (emissao.isValid() && saida.isValid() && emissao > saida) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        DBEdit7->setFocus();
        return false;
    }
    return true;
}

// Spreads a typed freight over the items and recalculates the invoice total. The shares replace
// those already in the grid, so leaving the field a second time with the same value gives the same
// result and adds nothing twice.
void TFormManNFSai::SairFrete()
{
    const Decimal frete = TextoParaValor(DBEdit10->text());
    // An empty, zero or negative freight leaves both the total and the items' shares untouched.
    if (frete <= Decimal(0)) return;
    // Products 1000.00, freight 50.00, ST 20.00, insurance 0.00 and IPI 30.00 give a total of
    // 1100.00. ST, insurance and IPI come from the sums on screen, which are those of the last
    // load.
    const Decimal total = m_nota.vlPro + frete + TextoParaValor(EditVlSt->text()) + TextoParaValor(EditSeguro->text())
        + TextoParaValor(EditIPI->text());
    DBEdit2->setText(ValorManNFSai(total));
    DBEdit10->setText(ValorManNFSai(frete));
    // A row still being edited is posted first, so that the loop reads its current value.
    if (m_itens->editando()) m_itens->gravar();
    std::vector<Decimal> valores;
    // Collected by position, because RatearFrete must answer with one share per item in the same
    // order: partes[p] is written to the record at position p below.
    for (int p = 0; p < m_itens->quantidadeRegistros(); ++p) valores.push_back(ValorDecimal(m_itens->valorNaPosicao(p, m_itens->campo(QStringLiteral("nfivl")))));
    const std::vector<Decimal> partes = ManutencaoNFSaida::RatearFrete(frete, valores);
    // The loop moves the current record; the marker brings the user back to the row they were on.
    const qint64 marca = m_itens->marcador();
    for (int p = 0; p < m_itens->quantidadeRegistros(); ++p) {
        m_itens->irParaPosicao(p);
        m_itens->editar();
        m_itens->campo(QStringLiteral("nfivlfrete")).definirValor(QVariant::fromValue(partes[size_t(p)]));
        m_itens->gravar();
    }
    m_itens->irParaMarcador(marca);
}

// Starts from a copy of m_nota, so what the form does not edit, such as the invoice code, the
// partner and the emission type, reaches the save unchanged. Nothing is validated here: bad
// numbers become 0 and bad dates become invalid, and judging them is left to ChecarGravacao.
NotaManutencaoNF TFormManNFSai::coletar()
{
    NotaManutencaoNF n = m_nota;
    n.numero = DBEdit3->text().trimmed().toInt();
    n.serie = DBEdit4->text().trimmed();
    n.chave = DBEdit28->text().trimmed();
    n.emissao = DataManNFSai(DBEdit6);
    n.saida = DataManNFSai(DBEdit7);
    n.horaSaida = QTime::fromString(DBEdit11->text().trimmed(), QStringLiteral("hh:mm:ss"));
    // The time is accepted without seconds too: "14:30" fails the first pattern and is read by
    // this one.
    if (!n.horaSaida.isValid()) n.horaSaida = QTime::fromString(DBEdit11->text().trimmed(), QStringLiteral("hh:mm"));
    n.tipoFrete = RadioFOB->isChecked() ? QStringLiteral("F") : QStringLiteral("C");
    // "55 - NFe" gives "55" and "01 - Formulário" gives "01".
    n.modelo = cbModelo->currentText().left(2);
    n.transportadora = EditT->text().trimmed().toInt();
    n.vl = TextoParaValor(DBEdit2->text());
    n.vlFrete = TextoParaValor(DBEdit10->text());
    n.volumes = TextoParaValor(DBEdit5->text());
    n.obs = Mnfobs->toPlainText();
    // Posts the row under edit, otherwise its last typed cell could be missing from the values
    // read below.
    if (m_itens->editando()) m_itens->gravar();
    // The copy may bring the items of the loaded invoice; they are replaced by those of the grid
    // and not added to them.
    n.itens.clear();
    // Both helpers read a field by record position, so the loop does not move the current row and
    // needs no marker.
    const auto texto = [this](int p, const char *campo) { return ValorTexto(m_itens->valorNaPosicao(p, m_itens->campo(QLatin1String(campo)))).trimmed(); };
    const auto valor = [this](int p, const char *campo) { return ValorDecimal(m_itens->valorNaPosicao(p, m_itens->campo(QLatin1String(campo)))); };
    for (int p = 0; p < m_itens->quantidadeRegistros(); ++p) {
        ItemManutencaoNF i;
        i.nficod = ValorInteiro(m_itens->valorNaPosicao(p, m_itens->campo(QStringLiteral("nficod"))));
        i.vl = valor(p, "nfivl");
        i.frete = valor(p, "nfivlfrete");
        i.seguro = valor(p, "nfivlseguro");
        i.icmsst = valor(p, "nfivlicmsst");
        i.ipi = valor(p, "nfivlipi");
        i.outrasDesp = valor(p, "nfivloutrasdesp");
        i.desconto = valor(p, "nfivldesc");
        // An empty or non-numeric CFOP becomes 0.
        i.cfop = texto(p, "nficfopcod").toInt();
        i.cst = texto(p, "nficstcod");
        i.cstPisCofins = texto(p, "nficstpiscofinscod");
        i.cstIpi = texto(p, "nficstipicod");
        i.csosn = texto(p, "nficsosncod");
        i.beneficio = texto(p, "nficbenef");
        i.bcIcms = valor(p, "nfibcicms");
        i.aliqIcms = valor(p, "nfialiqicms");
        i.vlIcms = valor(p, "nfivlicms");
        i.bcIcmsSt = valor(p, "nfibcicmsst");
        i.aliqIva = valor(p, "nfialiqiva");
        i.aliqIpi = valor(p, "nfialiqipi");
        i.despNRat = valor(p, "nfivldespnrat");
        n.itens.push_back(i);
    }
    return n;
}

// Returns true only after the invoice was stored and loaded again. Each refusal leaves m_editando
// on, with the typed values still on screen.
bool TFormManNFSai::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (!m_editando) return false;
    const NotaManutencaoNF n = coletar();
    // ChecarGravacao may ask the user through the callback, where only Yes counts as agreement. A
    // returned value means refusal: its text is shown, and an empty text stops the save without a
    // message. No value means the save can go on.
    const auto recusa = ManutencaoNFSaida::ChecarGravacao(n, [](const QString &p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; });
    if (recusa) {
        if (!recusa->isEmpty()) MostrarMensagem(*recusa, tmAdvertencia);
        return false;
    }
    try {
        ManutencaoNFSaida::Gravar(n, ParceiroUsuarioLogado);
    } catch (const std::exception &e) {
        // nothing was written: the typed values stay for another try
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Brings back what the database now holds, including the sums, and ends the edit.
    CarregarNota(n.nfcod);
    return true;
}

// Escape during an edit asks before discarding. The key is zeroed before the question and the
// method returns, so the base form does not act on it even if the answer is No. Outside an edit
// every key goes to the base form.
void TFormManNFSai::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) CarregarNota(m_nota.nfcod);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
