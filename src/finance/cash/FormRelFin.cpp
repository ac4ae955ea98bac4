/*
 * Builds the filter window of the finance report and turns what the user typed into the parameters
 * of the report server. The constructor creates the filters, ties the code boxes to their lookups
 * and ends by choosing the receivables side; a caller may then pass PAGAR to DefinirTipoRelatorio,
 * which changes the titles, the preset partner kind and the account lookup. TipoRelatorio keeps
 * the side, and NomeRelatorio picks the report from it, while AdicionarParametros reads the
 * widgets. Most combo choices travel as positions, so the order of their items is part of the
 * agreement with the report.
 */
#include "finance/cash/FormRelFin.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TFormRelFin::TFormRelFin(QWidget *pai) : TFormBaseJasper(pai)
{
    setObjectName(QStringLiteral("FormRelFin"));
    // "&Gerar" only shows the report
    declararSemGravacao(tbImprimir);
    // Item order matters in these combos: except for ComboBoxTc, AdicionarParametros sends the
    // position and not the text, so inserting an item in the middle changes what the report
    // receives for the items after it.
    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(GrupoFiltros);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    // The boxes asked for with leitura true are the descriptions that the lookups fill; the user
    // types in the code box before each one.
    const auto edit = [this](const char *nome, bool leitura = false, int largura = 0) { return EditFiltro(QLatin1String(nome), GrupoFiltros, leitura, largura); };
    CBDataAb = combo("CBDataAb", {QStringLiteral("D.Lanc"), QStringLiteral("D.Venc"), QStringLiteral("D.Sta"), QStringLiteral("D.Emi")});
    // The date comes from the database server and not from this computer's clock, so the period
    // starts as the server's current day at both ends.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DTP1Ab = DataFiltro(QStringLiteral("DTP1Ab"), GrupoFiltros, hoje);
    DTP2Ab = DataFiltro(QStringLiteral("DTP2Ab"), GrupoFiltros, hoje);
    CBQDataAb = new QCheckBox(QStringLiteral("Qualquer Data"), GrupoFiltros);
    CBQDataAb->setObjectName(QStringLiteral("CBQDataAb"));
    EditNFAb = edit("EditNFAb", false, 90);
    EditDocAb = edit("EditDocAb", false, 90);
    EditNNAb = edit("EditNNAb", false, 90);
    EditArqRemessaAb = edit("EditArqRemessaAb", false, 90);
    // Digits and commas let one box hold several numbers, such as 101,205, and an empty box is
    // accepted too. The report receives this text as it stands, so the characters it may contain
    // are limited here.
    auto *numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this);
    for (QLineEdit *e : {EditNFAb, EditDocAb, EditNNAb, EditArqRemessaAb}) e->setValidator(numeros);
    EditObsAb = edit("EditObsAb");
    EditObsBoleto = edit("EditObsBoleto");
    EditParCodAb = edit("EditParCodAb", false, 70);
    EditParDesAb = edit("EditParDesAb", true);
    ComboBoxSit = combo("ComboBoxSit", {QStringLiteral("Todos os Títulos"), QStringLiteral("Aguard. Baixa"), QStringLiteral("Aguard. Compen."),
                                        QStringLiteral("Antecipados"), QStringLiteral("Devolvidos Reapre.")});
    EditTCCodAb = edit("EditTCCodAb", false, 50);
    EditTCCodAb->setMaxLength(3);
    EditTCDesAb = edit("EditTCDesAb", true);
    ComboBoxTc = combo("ComboBoxTc", {QStringLiteral("Todos")});
    ComboBoxParceiro = combo("ComboBoxParceiro", {QStringLiteral("Todos"), QStringLiteral("Fornecedores"), QStringLiteral("Clientes")});
    EditRcaCod = edit("EditRcaCod", false, 50);
    EditRcaCod->setMaxLength(3);
    EditRcades = edit("EditRcades", true);
    ComboFlagVNF = combo("ComboFlagVNF", {QStringLiteral("Maior ou igual a:"), QStringLiteral("Inferior ou igual a:"), QStringLiteral("Entre:")});
    Edit4 = edit("Edit4", false, 80);
    Edit5 = edit("Edit5", false, 80);
    ComboFlagDias = combo("ComboFlagDias", {QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior ou igual a :"), QStringLiteral("Entre :")});
    Edit6 = edit("Edit6", false, 60);
    Edit7 = edit("Edit7", false, 60);
    EditContaCod = edit("EditContaCod", false, 50);
    EditContaCod->setMaxLength(3);
    EditContaDesAber = edit("EditContaDesAber", true);
    EditGrupoCod = edit("EditGrupoCod", false, 50);
    EditGrupoDes = edit("EditGrupoDes", true);
    editRelCartCod = edit("editRelCartCod", false, 50);
    EditRelCartDes = edit("EditRelCartDes", true);
    EditMunCodAb = edit("EditMunCodAb", false, 60);
    EditMunDesAb = edit("EditMunDesAb", true);
    EditRotaCodAb = edit("EditRotaCodAb", false, 50);
    EditRotaDesAb = edit("EditRotaDesAb", true);
    CBOrdAb = combo("CBOrdAb", {QStringLiteral("Dt.Venc"), QStringLiteral("Dt. Emi"), QStringLiteral("Dt.Lan"), QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                                QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque"), QStringLiteral("RCA"), QStringLiteral("Cód Rota"),
                                QStringLiteral("Município")});
    CBCrescAb = new QCheckBox(QStringLiteral("Crescente"), GrupoFiltros);
    CBCrescAb->setObjectName(QStringLiteral("CBCrescAb"));
    CBCrescAb->setChecked(true);
    // Both combos start at index 0, a comparison with one limit. The second boxes are hidden by
    // hand because the handlers below run only when the index changes.
    Edit5->setVisible(false);
    Edit7->setVisible(false);
    // Index 2 is "Entre:", the one choice with two limits. Leaving it hides Edit5 but keeps its
    // text, which is why AdicionarParametros tests the index again before sending the second
    // limit.
    connect(ComboFlagVNF, &QComboBox::currentIndexChanged, this, [this](int i) { Edit5->setVisible(i == 2); });
    connect(ComboFlagDias, &QComboBox::currentIndexChanged, this, [this](int i) { Edit7->setVisible(i == 2); });
    // Labels such as "Município" have accents and are read as UTF-8; the object names above are
    // plain ASCII, so QLatin1String is enough for them.
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), GrupoFiltros); };
    auto *g = new QGridLayout(GrupoFiltros);
    g->addLayout(LinhaControles({rotulo("Data"), CBDataAb, DTP1Ab, DTP2Ab, CBQDataAb, rotulo("Status"), ComboBoxSit}), 0, 0);
    g->addLayout(LinhaControles({rotulo("N.Fiscal"), EditNFAb, rotulo("Doc/Cheque"), EditDocAb, rotulo("N.Número"), EditNNAb, rotulo("Arq. remessa"),
                                 EditArqRemessaAb}),
                 1, 0);
    g->addLayout(LinhaControles({rotulo("Obs"), EditObsAb, rotulo("Obs. Boleto"), EditObsBoleto}), 2, 0);
    g->addLayout(LinhaControles({rotulo("Parceiro"), EditParCodAb, EditParDesAb, rotulo("Tipo de Parceiros"), ComboBoxParceiro}), 3, 0);
    g->addLayout(LinhaControles({rotulo("Cobrança"), EditTCCodAb, EditTCDesAb, rotulo("Tipo de Cobrança"), ComboBoxTc, rotulo("Vendedor"), EditRcaCod, EditRcades}), 4, 0);
    g->addLayout(LinhaControles({rotulo("Valor da Nota Fiscal"), ComboFlagVNF, Edit4, Edit5, rotulo("Dias de Atrazo"), ComboFlagDias, Edit6, Edit7}), 5, 0);
    g->addLayout(LinhaControles({rotulo("Conta"), EditContaCod, EditContaDesAber, rotulo("Grupo"), EditGrupoCod, EditGrupoDes}), 6, 0);
    g->addLayout(LinhaControles({rotulo("Carteira"), editRelCartCod, EditRelCartDes, rotulo("Município"), EditMunCodAb, EditMunDesAb, rotulo("Rota"),
                                 EditRotaCodAb, EditRotaDesAb}),
                 7, 0);
    g->addLayout(LinhaControles({rotulo("Ordenar por"), CBOrdAb, CBCrescAb}), 8, 0);

    // In each binding the first SELECT finds the description of a typed code and the second lists
    // the candidates by description, so :0 is the code in one and the search text in the other.
    // The braces hold the box that shows the description, and nullptr stands for the list button,
    // which this window does not have.
    VincularLookupCodigo(EditParCodAb, nullptr, QStringLiteral("select pardes from par where parcod=:0"),
                         QStringLiteral("select parcod,pardes as Razão,parfan as Fantasia,parcnpjcpf as CNPJCPF from par where pardes like :0 order by pardes"),
                         {EditParDesAb});
    // The statements for the collection type come from the shared financial lookups, so a change
    // there reaches this filter too.
    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCodAb, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDesAb});
    VincularLookupCodigo(EditGrupoCod, nullptr, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo=:0"),
                         QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"), {EditGrupoDes});
    VincularLookupCodigo(editRelCartCod, nullptr, QStringLiteral("select cartdes from carteiras where cartcod=:0"),
                         QStringLiteral("select cartcod,cartdes from carteiras where cartdes like :0 order by cartdes"), {EditRelCartDes});
    VincularLookupCodigo(EditMunCodAb, nullptr, QStringLiteral("select mundes from mun where muncod=:0"),
                         QStringLiteral("select muncod,mundes from mun where mundes like :0 order by mundes"), {EditMunDesAb});
    VincularLookupCodigo(EditRotaCodAb, nullptr, QStringLiteral("select rotades as Descricao from rota where rotacod=:0"),
                         QStringLiteral("select rotacod,rotades as Descricao from rota where rotades like :0 order by Descricao"), {EditRotaDesAb});
    // The table rca supplies only the partner code here and the name comes from par. Because the
    // code is compared with rcaparcod, a partner without a row in rca finds no description.
    VincularLookupCodigo(EditRcaCod, nullptr, QStringLiteral("select pardes as Descricao from rca join par on rcaparcod=:0 and rcaparcod=parcod"),
                         QStringLiteral("select rcaparcod, pardes as Descricao from rca join par on rcaparcod=parcod where pardes like :0 order by Descricao"),
                         {EditRcades});
    // Several rows of tc may share a kind, and distinct gives one item for each. The text is
    // trimmed because P_TCTDOC later sends the item's text itself.
    const auto kinds = AbrirConsulta(QStringLiteral("select distinct tctdoc from tc where tctdoc is not null order by tctdoc"));
    for (kinds->primeiro(); !kinds->eof(); kinds->proximo()) ComboBoxTc->addItem(kinds->texto(QStringLiteral("tctdoc")).trimmed());
    resize(980, 600);
    // This call must stay after the widgets are made: it changes ComboBoxParceiro and binds
    // EditContaCod to EditContaDesAber, whose pointers have no value before their creation above.
    DefinirTipoRelatorio(QStringLiteral("RECEBER"));
}

// Any text other than PAGAR counts as receivables, both here and in NomeRelatorio. The two must
// keep testing the same word, or the title and account list would belong to one side and the
// report to the other.
void TFormRelFin::DefinirTipoRelatorio(const QString &tipo)
{
    TipoRelatorio = tipo;
    const bool pagar = tipo == QLatin1String("PAGAR");
    setWindowTitle(pagar ? QStringLiteral("Relatório Financeiro - Contas A Pagar") : QStringLiteral("Relatório Financeiro - Contas A Receber"));
    PanelTitulo->setText(pagar ? QStringLiteral("RELATORIO FINANCEIRO - CONTAS A PAGAR") : QStringLiteral("RELATORIO FINANCEIRO - CONTAS A RECEBER"));
    ComboBoxParceiro->setCurrentIndex(pagar ? 0 : 2);
    // the side's accounts only: credit for receivables, debit for payables
    const QString tipos = pagar ? QStringLiteral("not in ('R','E')") : QStringLiteral("in ('R','E')");
    // The account is shown with its group and side: "Aluguel" in group "Fixas", with a conta_tipo
    // other than R or E, reads "Aluguel (Fixas) - Debito". The left join gives a null group name
    // to an account without a group, and a null would make the whole concatenation null, so
    // coalesce turns it into "()".
    const QString texto = QStringLiteral("conta_descricao || ' (' || coalesce(gc_descricao, '') || ') - ' || case when conta_tipo in ('R','E') then 'Credito'"
                                         " else 'Debito' end");
    // Both statements share this part, so a typed code passes the same tests as the list: shown on
    // screen, not inactive and of the right side.
    const QString de = QStringLiteral(" from conta left join grupo_conta on gc_id = conta_gc_id where conta_showtela_cpr = 'S' and conta_status <> 'I'"
                                      " and conta_tipo ") + tipos;
    // The typed code is conta_id, which P_CONTA also carries; conta_codigo is only one more column
    // in the list.
    VincularLookupCodigo(EditContaCod, nullptr, QStringLiteral("select ") + texto + de + QStringLiteral(" and conta_id = :0"),
                         QStringLiteral("select conta_id, conta_codigo, ") + texto + QStringLiteral(" as descricao") + de +
                             QStringLiteral(" and conta_descricao like :0 order by conta_descricao"),
                         {EditContaDesAber});
}

QString TFormRelFin::NomeRelatorio() const
{
    return TipoRelatorio == QLatin1String("PAGAR") ? QStringLiteral("zb_relatorio_contas_pagar") : QStringLiteral("zb_relatorio_contas_receber");
}

// Every filter is sent on every run. A blank one goes as 0 or as an empty text and is not left
// out, so the report has to recognise those values as no filter.
void TFormRelFin::AdicionarParametros(TRelatorioJasper &r) const
{
    const auto texto = [&r](const char *nome, const QString &valor) { r.AdicionarParametro(QLatin1String(nome), valor.trimmed()); };
    const auto inteiro = [&r](const char *nome, qint64 valor) { r.AdicionarParametroInteiro(QLatin1String(nome), valor); };
    inteiro("P_EMP", EmpresaAtual);
    // The date kinds are numbered from 1, so "D.Lanc" is sent as 1 and "D.Emi" as 4; the other
    // combos sent by position count from 0.
    inteiro("P_TPDT", CBDataAb->currentIndex() + 1);
    // The period goes along even when "Qualquer Data" is ticked, so P_DTQD is the sign that tells
    // the two cases apart.
    texto("P_DTQD", CBQDataAb->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // QDateTime turns the null QTime into midnight, so both limits carry their day at 00:00.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(DTP1Ab->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(DTP2Ab->date(), QTime()));
    texto("P_NF", EditNFAb->text());
    texto("P_DOC", EditDocAb->text());
    texto("P_NN", EditNNAb->text());
    texto("P_ARQREM", EditArqRemessaAb->text());
    // The two notes are sent in upper case however they were typed.
    texto("P_OBS", EditObsAb->text().toUpper());
    texto("P_OBSBOL", EditObsBoleto->text().toUpper());
    // toInt gives 0 for a blank or non-numeric box, so " 12 " is sent as 12 and an empty code as
    // 0. The code filters below follow the same rule.
    inteiro("P_PARCOD", EditParCodAb->text().trimmed().toInt());
    inteiro("P_SIT", ComboBoxSit->currentIndex());
    inteiro("P_TCCOD", EditTCCodAb->text().trimmed().toInt());
    texto("P_TCTDOC", ComboBoxTc->currentIndex() <= 0 ? QString() : ComboBoxTc->currentText());
    inteiro("P_TIPOPAR", ComboBoxParceiro->currentIndex());
    inteiro("P_RCA", EditRcaCod->text().trimmed().toInt());
    inteiro("P_FLAGVNF", ComboFlagVNF->currentIndex());
    // The limits of value and of days go as typed text, so a blank box stays different from a
    // typed 0.
    texto("P_VNF1", Edit4->text());
    // With 100 and 500 typed under "Entre:" and the combo then moved to "Maior ou igual a:", Edit5
    // still holds 500 but P_VNF2 goes empty. P_DIAS2 works the same way.
    texto("P_VNF2", ComboFlagVNF->currentIndex() == 2 ? Edit5->text() : QString());
    inteiro("P_FLAGDIAS", ComboFlagDias->currentIndex());
    texto("P_DIAS1", Edit6->text());
    texto("P_DIAS2", ComboFlagDias->currentIndex() == 2 ? Edit7->text() : QString());
    inteiro("P_CONTA", EditContaCod->text().trimmed().toInt());
    inteiro("P_GRUPO", EditGrupoCod->text().trimmed().toInt());
    inteiro("P_CART", editRelCartCod->text().trimmed().toInt());
    inteiro("P_MUN", EditMunCodAb->text().trimmed().toInt());
    inteiro("P_ROTA", EditRotaCodAb->text().trimmed().toInt());
    // The position again, from 0 for "Dt.Venc" to 9 for "Município".
    inteiro("P_ORD", CBOrdAb->currentIndex());
    texto("P_CRESC", CBCrescAb->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}
