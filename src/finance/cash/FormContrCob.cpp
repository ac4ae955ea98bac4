/*
 * Finds a company's invoices by the window's filters and writes one contract code into the marked
 * ones. Selecionar copies the widgets into a TFiltrosContratoCobranca, SQLContratoCobranca turns
 * that into SQL text with its list of values, and the inherited list opens the result. Gravar then
 * walks the open list, gathers the keys of the marked rows, asks for confirmation and passes them
 * to GravarContratoCobranca. A successful save repeats the search, so the grid shows what is now
 * stored.
 */
#include "finance/cash/FormContrCob.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoListagemCobranca.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the text piece by piece, adding a condition only for a filter that is filled in. The list
// of values carries no names, so each value is appended in the order in which its placeholder
// appears.
TFiltroSQL SQLContratoCobranca(const TFiltrosContratoCobranca &f, int empresa)
{
    TFiltroSQL r;
    // The mark column chk starts blank in every row. The plain join on opnf drops invoices without
    // a matching operation and those of type 'AJ', while the left join on par keeps an invoice
    // whose party is not found, with an empty name.
    r.sql = QStringLiteral("select cast(' ' as varchar(1)) as chk, nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfdemi, nfdsai, nfdlan, nfopnfcod,"
                           " cast(pardes as varchar(254)) as pardes, nfvc, opnftopnfcod, nfpvcarcod, nf_numcontrato"
                           " from nf join opnf on opnfnat = :nat and nfopnfcod = opnfcod and opnftopnfcod <> 'AJ' left join par on parcod = nfparcod"
                           " where nfempparcod = :e");
    // The nature goes first because :nat stands in the join, ahead of :e in the where clause.
    r.valores << f.natureza << empresa;
    if (f.especieNF) r.sql += QStringLiteral(" and opnfesp = 'NF'");
    // Zero or less means "no filter" for the numeric fields. A blank edit arrives as 0 and so adds
    // nothing.
    if (f.numero > 0) AcrescentarCondicao(r, QStringLiteral(" and nfnum = :num"), f.numero);
    if (!f.serie.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and nfserie = :serie"), f.serie.trimmed());
    if (f.parceiro > 0) AcrescentarCondicao(r, QStringLiteral(" and nfparcod = :par"), f.parceiro);
    r.sql += f.excluidas ? QStringLiteral(" and nfsta = 'EX'") : QStringLiteral(" and nfsta <> 'EX'");
    static const char *const datas[] = {"nfdlan", "nfdemi", "nfdsai"};
    // The index selects from a fixed list of column names, and qBound holds it in range: -1, which
    // a combo without a selection gives, becomes 0 (nfdlan), and 5 would become 2 (nfdsai).
    if (!f.qualquerData) AcrescentarPeriodo(r, QString::fromLatin1(datas[qBound(0, f.tipoData, 2)]), f.de, f.ate);
    if (f.carregamento > 0) AcrescentarCondicao(r, QStringLiteral(" and nfpvcarcod = :car"), f.carregamento);
    if (f.operacao > 0) AcrescentarCondicao(r, QStringLiteral(" and nfopnfcod = :op"), f.operacao);
    const auto valor = [](const QString &t) { return QVariant::fromValue(t.trimmed().isEmpty() ? Decimal() : TextoParaValor(t)); };
    // An invoice with a null value counts as 0. Without coalesce, null would fail every
    // comparison, and such an invoice would be missing even from "below 100".
    const QString vc = QStringLiteral(" and coalesce(nfvc, 0)");
    if (f.faixaValor == 2 && (!f.valor1.trimmed().isEmpty() || !f.valor2.trimmed().isEmpty())) {
        r.sql += vc + QStringLiteral(" between :v1 and :v2");
        // Lower limit first, then upper, matching :v1 and :v2. This pair is appended by hand
        // because the condition holds two placeholders.
        r.valores << valor(f.valor1) << valor(f.valor2);
    } else if (!f.valor1.trimmed().isEmpty() && f.faixaValor != 2) {
        // Only the first value counts here. The second edit keeps its text when it is hidden, and
        // that leftover must not affect the ">=" and "<" searches.
        AcrescentarCondicao(r, vc + (f.faixaValor == 0 ? QStringLiteral(" >= :v") : QStringLiteral(" < :v")), valor(f.valor1));
    }
    if (f.contrato == 1) r.sql += QStringLiteral(" and nf_numcontrato is not null");
    if (f.contrato == 2) r.sql += QStringLiteral(" and nf_numcontrato is null");
    // A column name cannot be bound as a value, so it comes from this fixed list. The direction
    // applies to the chosen column alone, and nfnum settles ties in ascending order: ordem 3 with
    // crescente false gives "order by nfparcod desc, nfnum".
    static const char *const ordens[] = {"nfdlan", "nfdemi", "nfdsai", "nfparcod", "nfpvcarcod"};
    r.sql += QStringLiteral(" order by ") + QString::fromUtf8(ordens[qBound(0, f.ordem, 4)]) + (f.crescente ? QString() : QStringLiteral(" desc")) +
             QStringLiteral(", nfnum");
    return r;
}

TFormContrCob::TFormContrCob(QWidget *pai)
    : TFormSelecaoCobranca(QStringLiteral("FormContrCob"), QStringLiteral("Consultar Nota Fiscal"), QStringLiteral("CONTRATO DE COBRANÇA"), pai)
{
    Lista.Q.nome = QStringLiteral("QueryNF");
    // The inherited print button does the saving in this window, which is why the alter right and
    // the click of Gravar are tied to tbImprimir further down.
    tbImprimir->setText(QStringLiteral("&Gravar"));
    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(corpo());
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    // The order of the items in these combos is part of the logic. Selecionar passes on the bare
    // index, and SQLContratoCobranca reads it as a position in its column lists or as a code such
    // as 2 for "between", so an item inserted in the middle would shift the meaning of those after
    // it.
    RGNatureza = combo("RGNatureza", {QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbSituacaoContrato = combo("cbSituacaoContrato", {QStringLiteral("Todas"), QStringLiteral("Tem Contrato"), QStringLiteral("Não tem Contrato")});
    ComboData = combo("ComboData", {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    cbMostrar = combo("cbMostrar", {QStringLiteral("Não Excluídas"), QStringLiteral("Excluídas")});
    cbFaixaValor = combo("cbFaixaValor", {QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    cbOrdem = combo("cbOrdem", {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Parceiro"),
                                QStringLiteral("Carregamento")});
    EditNum = EditFiltro(QStringLiteral("EditNum"), corpo(), false, 80);
    EditSerie = EditFiltro(QStringLiteral("EditSerie"), corpo(), false, 40);
    EditParCod = EditFiltro(QStringLiteral("EditParCod"), corpo(), false, 70);
    EditParDes = EditFiltro(QStringLiteral("EditParDes"), corpo(), true);
    EditEspecie = EditFiltro(QStringLiteral("EditEspecie"), corpo(), false, 40);
    EditEspecie->setText(QStringLiteral("NF"));
    EditOpnfCod = EditFiltro(QStringLiteral("EditOpnfCod"), corpo(), false, 60);
    EditOpnfDes = EditFiltro(QStringLiteral("EditOpnfDes"), corpo(), true);
    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 70);
    EditValor1 = EditFiltro(QStringLiteral("EditValor1"), corpo(), false, 90);
    EditValor2 = EditFiltro(QStringLiteral("EditValor2"), corpo(), false, 90);
    EditValor2->setVisible(false);
    EditContrato = EditFiltro(QStringLiteral("EditContrato"), corpo());
    EditContrato->setMaxLength(254);
    // Today's date comes from the database server, not from the workstation clock. One query
    // serves both ends, so the period starts as a single day.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    CBCrescente = new QCheckBox(QStringLiteral("Crescente"), corpo());
    CBCrescente->setObjectName(QStringLiteral("CBCrescente"));
    CBCrescente->setChecked(true);
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    Filtro->addLayout(LinhaControles({rotulo("Natureza"), RGNatureza, rotulo("Número"), EditNum, rotulo("Série"), EditSerie, rotulo("Parceiro"), EditParCod,
                                      EditParDes, rotulo("Espécie"), EditEspecie}),
                      0, 0);
    Filtro->addLayout(LinhaControles({rotulo("Operação de NF"), EditOpnfCod, EditOpnfDes, rotulo("Situação de Contrato"), cbSituacaoContrato,
                                      rotulo("Carregamento"), EditCar, rotulo("Mostrar"), cbMostrar}),
                      1, 0);
    Filtro->addLayout(LinhaControles({rotulo("Data"), ComboData, Dti, Dtf, CheckQData, rotulo("Valor da Nota Fiscal"), cbFaixaValor, EditValor1, EditValor2,
                                      rotulo("Ordenar por"), cbOrdem, CBCrescente}),
                      2, 0);
    Filtro->addLayout(LinhaControles({rotulo("Código do Contrato:"), EditContrato}), 3, 0);
    // The search compares against the same joined text of description and status that the list
    // displays, so the user can type any part of what is seen. "order by 2" sorts by that joined
    // column.
    VincularLookupCodigo(EditOpnfCod, nullptr,
                         QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=:0 and opnfsit <> 'I'"),
                         QStringLiteral("select opnfcod, cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf"
                                        " where opnfdes || ' - ' || cast(opnfsta as varchar(2)) like :0 and opnfsit <> 'I' order by 2"),
                         {EditOpnfDes});
    // The party code means a supplier (fpe) for entries and a client (cli) for exits, so the
    // lookup depends on the nature. Only the client queries leave out parties whose situation is
    // 'I'.
    const auto lookupParceiro = [this] {
        if (RGNatureza->currentIndex() == 0)
            VincularLookupCodigo(EditParCod, nullptr, QStringLiteral("select pardes from par join fpe on fpeforparcod = parcod and fpeforparcod = :0"),
                                 QStringLiteral("select distinct fpeforparcod, pardes as fornecedor from par join fpe on fpeforparcod = parcod"
                                                " where pardes like :0 order by fornecedor"),
                                 {EditParDes});
        else
            VincularLookupCodigo(EditParCod, nullptr, QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod"),
                                 QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CPF from par join cli on cliparcod = parcod"
                                                " where pardes like :0 and parsit <> 'I' order by pardes"),
                                 {EditParDes});
    };
    // The signal connected next fires on changes only, so the starting nature needs this direct
    // call. The window title is set by hand below for the same reason.
    lookupParceiro();
    // lookupParceiro is captured by copy because it is a local of the constructor and the slot
    // outlives it.
    connect(RGNatureza, &QComboBox::currentIndexChanged, this, [this, lookupParceiro] {
        // Clearing comes before the new binding: a supplier's code left in the edit would
        // otherwise be used as a client filter in the next search.
        EditParCod->clear();
        EditParDes->clear();
        lookupParceiro();
        setWindowTitle(QStringLiteral("Consultar Nota Fiscal - ") + RGNatureza->currentText());
    });
    connect(cbFaixaValor, &QComboBox::currentIndexChanged, this, [this](int i) { EditValor2->setVisible(i == 2); });
    DefinirColunas({{QStringLiteral("chk"), QStringLiteral(" "), 20}, {QStringLiteral("nfnum"), QStringLiteral("Número")},
                    {QStringLiteral("nfserie"), QStringLiteral("Serie")}, {QStringLiteral("nfparcod"), QStringLiteral("Parceiro")},
                    {QStringLiteral("pardes"), QStringLiteral("Nome"), 200}, {QStringLiteral("nfsta"), QStringLiteral("Status")},
                    {QStringLiteral("nfdemi"), QStringLiteral("Emissão")}, {QStringLiteral("nfopnfcod"), QStringLiteral("Operação")},
                    {QStringLiteral("opnftopnfcod"), QStringLiteral("Tipo de Operação")}, {QStringLiteral("nfvc"), QStringLiteral("Valor Contábil")},
                    {QStringLiteral("nf_numcontrato"), QStringLiteral("Contrato")}},
                   {QStringLiteral("nfvc")});
    setWindowTitle(QStringLiteral("Consultar Nota Fiscal - Entrada"));
    // The wrapper keeps a failing query from throwing out of the slot, which Qt does not support.
    // Selecionar itself catches nothing, so other callers need the same care.
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // the contract code is written on invoices that exist: the alter right
    protegerAcao(tbImprimir, TDireito::Alterar);
    connect(tbImprimir, &QPushButton::clicked, this, [this] { Gravar(); });
    // Qt runs slots in the order they were connected, so this one comes after any that the base
    // constructor attached to the double click, and the totals see their effect.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { AtualizarTotais(); });
}

void TFormContrCob::Selecionar()
{
    TFiltrosContratoCobranca f;
    f.natureza = RGNatureza->currentIndex() == 0 ? QStringLiteral("E") : QStringLiteral("S");
    // Works as a switch: text in the edit turns on the 'NF' condition and a blank one turns it
    // off.
    f.especieNF = !EditEspecie->text().trimmed().isEmpty();
    f.numero = EditNum->text().trimmed().toInt();
    f.serie = EditSerie->text();
    f.parceiro = EditParCod->text().trimmed().toInt();
    f.carregamento = EditCar->text().trimmed().toInt();
    f.operacao = EditOpnfCod->text().trimmed().toInt();
    f.excluidas = cbMostrar->currentIndex() == 1;
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.faixaValor = cbFaixaValor->currentIndex();
    f.valor1 = EditValor1->text();
    f.valor2 = EditValor2->text();
    f.contrato = cbSituacaoContrato->currentIndex();
    f.ordem = cbOrdem->currentIndex();
    f.crescente = CBCrescente->isChecked();
    AbrirSelecao(SQLContratoCobranca(f, EmpresaAtual), false);
    // Must follow the opening, since the totals are read from the list just loaded.
    AtualizarTotais();
}

void TFormContrCob::AtualizarTotais()
{
    LabelQtde->setText(QStringLiteral("Qtde de Notas: %1   Valor Total: %2").arg(Lista.Quantidade()).arg(Lista.Total(QStringLiteral("nfvc")).paraTextoBR(2)));
}

// Nothing is written until the checks have passed in turn: the right, an open list, at least one
// marked invoice, a contract code and the user's yes.
void TFormContrCob::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!Lista.Q.ativo()) return;
    QList<TChaveNotaContrato> notas;
    // Marcado answers for the current row, so the dataset itself has to be moved through from the
    // first row to the end. Each key takes company, number, series and party together, because a
    // number may occur again in another series or with another party.
    for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo())
        if (Lista.Marcado())
            notas << TChaveNotaContrato{Lista.Q.campo(QStringLiteral("nfempparcod")).inteiro(), Lista.Q.campo(QStringLiteral("nfnum")).inteiro(),
                                        Lista.Q.campo(QStringLiteral("nfserie")).texto().trimmed(), Lista.Q.campo(QStringLiteral("nfparcod")).inteiro()};
    if (notas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos uma Nota Fiscal."), tmInformacao);
        return;
    }
    if (EditContrato->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Insira o código do contrato."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de notas fiscais a contratar: %1. Deseja Prosseguir?").arg(notas.size()), tmConfirmacao) != mrYes) return;
    try {
        GravarContratoCobranca(notas, EditContrato->text(), EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Leaves before the new search, so after a failed save the list and its marks are still
        // there for another attempt.
        return;
    }
    // The search runs with the current filters. With "Não tem Contrato" selected, the invoices
    // just written no longer match and leave the list.
    ExecutarTratandoExcecao([this] { Selecionar(); });
}
