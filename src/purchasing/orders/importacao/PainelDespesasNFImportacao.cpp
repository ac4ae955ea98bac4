/*
 * Builds the entry panel and grid for the expense notes tied to an import purchase invoice, and
 * moves data between them and the list in DM.Despesas. Montar creates the widgets and must run
 * before the other methods, which use them unchecked. Leaving a key field runs sairDespesa, which
 * refuses a note already posted or offers to change or delete one already in the list. Incluir
 * validates the panel and hands the values to DM, after which the panel is cleared and Mostrar
 * redraws the grid and total. The "carregada" property on MKVencDesp remembers which list row is
 * loaded for change.
 */
#include "purchasing/orders/importacao/PainelDespesasNFImportacao.h"

#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

// Stores the data module and the header callback and creates no controls; these exist only once
// Montar has run.
TPainelDespesasNFImp::TPainelDespesasNFImp(TDMImportacao &dm, std::function<void()> lerCabecalho, QWidget *pai)
    : QWidget(pai), DM(dm), m_lerCabecalho(std::move(lerCabecalho))
{
}

void TPainelDespesasNFImp::Montar()
{
    QWidget *pagina = this;
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    v->addLayout(g);
    EditOPNFCod2 = novoEditFNI(pagina, QStringLiteral("EditOPNFCod2"));
    auto *bbOpNF2 = novoBotaoFNI(pagina, QStringLiteral("bbOpNF2"), QStringLiteral("..."));
    EditOpNFDes2 = novoEditFNI(pagina, QStringLiteral("EditOpNFDes2"), true);
    EditForCod2 = novoEditFNI(pagina, QStringLiteral("EditForCod2"));
    auto *bbForn2 = novoBotaoFNI(pagina, QStringLiteral("bbForn2"), QStringLiteral("..."));
    EditForDes2 = novoEditFNI(pagina, QStringLiteral("EditForDes2"), true);
    Edit5 = novoEditFNI(pagina, QStringLiteral("Edit5"));
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit5));
    Edit6 = novoEditFNI(pagina, QStringLiteral("Edit6"));
    MKDEmi = editDataFNI(pagina, QStringLiteral("MKDEmi"));
    MKDSaid = editDataFNI(pagina, QStringLiteral("MKDSaid"));
    MKVencDesp = editDataFNI(pagina, QStringLiteral("MKVencDesp"));
    Edit7 = novoEditFNI(pagina, QStringLiteral("Edit7"));
    Edit8 = novoEditFNI(pagina, QStringLiteral("Edit8"));
    Edit9 = novoEditFNI(pagina, QStringLiteral("Edit9"));
    EditTCODCod = novoEditFNI(pagina, QStringLiteral("EditTCODCod"));
    auto *bbTCOD = novoBotaoFNI(pagina, QStringLiteral("bbTCOD"), QStringLiteral("..."));
    EditTCODDes = novoEditFNI(pagina, QStringLiteral("EditTCODDes"), true);
    EditNFODObs = novoEditFNI(pagina, QStringLiteral("EditNFODObs"));
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Operação"), pagina), l, 0);
    g->addWidget(EditOPNFCod2, l, 1);
    g->addWidget(bbOpNF2, l, 2);
    g->addWidget(EditOpNFDes2, l++, 3, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), pagina), l, 0);
    g->addWidget(EditForCod2, l, 1);
    g->addWidget(bbForn2, l, 2);
    g->addWidget(EditForDes2, l++, 3, 1, 5);
    int c = 0;
    // Each pair takes two columns, label and field, so a row holds four pairs.
    for (const auto &[r, w] : {std::pair<const char *, QWidget *>{"Nota Fiscal", Edit5}, {"Serie", Edit6}, {"Dt. Emissão", MKDEmi}, {"Dt. Saída", MKDSaid},
                               {"B. Cálc. ICMS", Edit7}, {"Valor ICMS", Edit8}, {"Valor Total", Edit9}, {"Vencimento", MKVencDesp}}) {
        g->addWidget(new QLabel(QString::fromUtf8(r), pagina), l, c);
        g->addWidget(w, l, c + 1);
        c += 2;
        // The eight pairs fill exactly two rows, so l already points at a free row when the loop
        // ends. With a number of pairs that is not a multiple of four, the next block would land
        // on the last, half-filled row.
        if (c >= 8) {
            c = 0;
            ++l;
        }
    }
    g->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), pagina), l, 0);
    g->addWidget(EditTCODCod, l, 1);
    g->addWidget(bbTCOD, l, 2);
    g->addWidget(EditTCODDes, l++, 3, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Observação"), pagina), l, 0);
    g->addWidget(EditNFODObs, l++, 1, 1, 7);
    GridDespesas = novaGradeFNI(pagina, QStringLiteral("DBGridDespesas"),
                             {QStringLiteral("Operação"), QStringLiteral("Fornecedor"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Dt. Emissão"),
                              QStringLiteral("Dt. Saída"), QStringLiteral("Bs. Cálc. ICMS"), QStringLiteral("Valor ICMS"), QStringLiteral("Cobr."),
                              QStringLiteral("Descrição"), QStringLiteral("Valor Total"), QStringLiteral("Vencimento"), QStringLiteral("Observação")});
    v->addWidget(GridDespesas, 1);
    LabelTotalDespesas = new QLabel(QStringLiteral("Total Despesas: 0,00"), pagina);
    LabelTotalDespesas->setObjectName(QStringLiteral("LabelTotalDespesas"));
    v->addWidget(LabelTotalDespesas);
    // The query by code and the search query repeat the same filter on opnfsit and opnftopnfcod,
    // so typing and searching reach the same operations. Change both together.
    VincularLookupCodigo(EditOPNFCod2, bbOpNF2,
                         QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0 and opnfsit <> 'I' and opnftopnfcod in ('SE','CT','ST')"),
                         QStringLiteral("select opnfcod as \"Código\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnfsit <> 'I' "
                                        "and opnftopnfcod in ('SE','CT','ST') and opnfdes like :0 order by 2"),
                         {EditOpNFDes2});
    // The inner join means a code is found only if it exists in forn as well as in par.
    VincularLookupCodigo(EditForCod2, bbForn2, QStringLiteral("select pardes,parfan from forn join par on forparcod= :0 and forparcod=parcod"),
                         QStringLiteral("select forparcod, pardes as \"Descrição\",parcnpjcpf as CNPJ,parfan as Fantasia from forn join par on "
                                        "cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                         {EditForDes2});
    VincularLookupCodigo(EditTCODCod, bbTCOD, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCODDes});
    TCompCtrl::Create(Edit6)->MaiusculasSemAcento();
    // The list serves both limparPainelDespesa and FocoEm. The search buttons belong in it so that
    // moving focus to one does not count as leaving the panel and wipe the typed values; clearing
    // skips them because they are not line edits.
    m_painelDespesa = {EditOPNFCod2, bbOpNF2, EditOpNFDes2, EditForCod2, bbForn2, EditForDes2, Edit5, Edit6, MKDEmi, MKDSaid, MKVencDesp,
                       Edit7, Edit8, Edit9, EditTCODCod, bbTCOD, EditTCODDes, EditNFODObs};
    // editingFinished comes on Enter and on loss of focus, so sairDespesa may run many times for
    // the same note and has to tolerate that. Its exceptions are handled inside the slot because
    // they must not travel through Qt's event loop. The operation and supplier fields are not
    // connected here, so a change there is looked at when one of these fields is next left.
    for (QLineEdit *e : {Edit5, Edit6, MKDEmi, MKDSaid, Edit7, Edit8, Edit9})
        connect(e, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairDespesa(); }); });
    connect(GridDespesas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        // The grid row is used directly as an index into DM.Despesas, which holds only while
        // Mostrar fills the grid in list order; sorting the grid would open the wrong expense.
        if (l < 0 || l >= DM.Despesas.size() || !DM.editando()) return;
        const TLinhaImp &d = DM.Despesas[l];
        // Only the operation and the supplier, number and series key are filled here. setText does
        // not emit editingFinished, hence the explicit call to sairDespesa, which finds the row by
        // that key and asks what to do with it.
        EditOPNFCod2->setText(QString::number(IntImp(d, QStringLiteral("nfodopnfcod"))));
        EditForCod2->setText(QString::number(IntImp(d, QStringLiteral("nfodforparcod"))));
        Edit5->setText(QString::number(IntImp(d, QStringLiteral("nfodnum"))));
        Edit6->setText(TxtImp(d, QStringLiteral("nfodserie")).trimmed());
        ExecutarTratandoExcecao([this] { sairDespesa(); });
    });
}

// Redraws the whole grid from DM.Despesas and has to be called after each change to that list. The
// values in v must keep the order of the column titles given in Montar. The description of the
// billing type is not in the row, so it is looked up once per expense.
void TPainelDespesasNFImp::Mostrar()
{
    GridDespesas->setRowCount(int(DM.Despesas.size()));
    for (int l = 0; l < DM.Despesas.size(); ++l) {
        const TLinhaImp &d = DM.Despesas[l];
        const QStringList v{textoGradeFNI(d.value(QStringLiteral("nfodopnfcod"))), textoGradeFNI(d.value(QStringLiteral("nfodforparcod"))),
                            textoGradeFNI(d.value(QStringLiteral("nfodnum"))), TxtImp(d, QStringLiteral("nfodserie")),
                            textoDataFNI(d.value(QStringLiteral("nfoddemi"))), textoDataFNI(d.value(QStringLiteral("nfoddsai"))),
                            fmtFNI(DecImp(d, QStringLiteral("nfodbcicms"))), fmtFNI(DecImp(d, QStringLiteral("nfodvicms"))),
                            textoGradeFNI(d.value(QStringLiteral("nfodtccod"))),
                            ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), IntImp(d, QStringLiteral("nfodtccod")))),
                            fmtFNI(DecImp(d, QStringLiteral("nfodvc"))), textoDataFNI(d.value(QStringLiteral("nfoddvenc"))), TxtImp(d, QStringLiteral("nfodobs"))};
        for (int c = 0; c < v.size(); ++c) GridDespesas->setItem(l, c, new QTableWidgetItem(v[c]));
    }
    LabelTotalDespesas->setText(QStringLiteral("Total Despesas: ") + fmtFNI(DM.SomaDespesas()));
}

// Checks the key typed so far and does nothing outside edit mode. A posted note is refused first;
// then, with a complete key, a match in the current list leads to the change or delete question.
void TPainelDespesasNFImp::sairDespesa()
{
    if (!DM.editando()) return;
    const int numero = Edit5->text().toInt(), fornecedor = EditForCod2->text().toInt();
    const QString serie = Edit6->text().trimmed();
    // This test needs only number and series, so it can run with supplier 0, before the key is
    // complete. Clearing the series makes the key incomplete again, so the next field exit does
    // not raise the same message.
    if (numero > 0 && !serie.isEmpty() && DM.DespesaJaLancada(numero, serie, fornecedor)) {
        Edit6->clear();
        throw Excecao(QStringLiteral("Despesa já lançada no Sistema."));
    }
    if (EditOPNFCod2->text().toInt() <= 0 || fornecedor <= 0 || numero <= 0 || serie.isEmpty()) return;
    const int pos = DM.PosicaoDespesa(fornecedor, numero, serie);
    // A negative position means the note is new to the list and typing simply goes on. The
    // property holds position + 1, so that 0, or a property never set, means nothing is loaded:
    // row 0 is stored as 1. A row already loaded is not asked about again.
    if (pos < 0 || MKVencDesp->property("carregada").toInt() == pos + 1) return;
    const QString resp = PerguntarRegistroExistente();
    // Changing loads the remaining fields into the panel and leaves the list untouched; the new
    // values reach DM only through Incluir.
    if (resp == QLatin1String("mrAlterar")) {
        const TLinhaImp &d = DM.Despesas[pos];
        MKDEmi->setText(textoDataFNI(d.value(QStringLiteral("nfoddemi"))));
        MKDSaid->setText(textoDataFNI(d.value(QStringLiteral("nfoddsai"))));
        MKVencDesp->setText(textoDataFNI(d.value(QStringLiteral("nfoddvenc"))));
        Edit7->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodbcicms"))));
        Edit8->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodvicms"))));
        Edit9->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodvc"))));
        EditTCODCod->setText(QString::number(IntImp(d, QStringLiteral("nfodtccod"))));
        EditNFODObs->setText(TxtImp(d, QStringLiteral("nfodobs")));
        MKVencDesp->setProperty("carregada", pos + 1);
        return;
    }
    // Any answer other than change or delete leaves the list as it is and only empties the panel.
    if (resp == QLatin1String("mrExcluir")) DM.ExcluirDespesa(pos);
    limparPainelDespesa();
    Mostrar();
}

void TPainelDespesasNFImp::limparPainelDespesa()
{
    for (QWidget *w : m_painelDespesa)
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    // The mark must go together with the text; otherwise retyping the key of the row loaded before
    // would skip the question.
    MKVencDesp->setProperty("carregada", 0);
}

// Validates the panel and records the expense. Nothing is passed to DM until all checks have
// passed, so a failed check leaves the typed values in place for correction.
void TPainelDespesasNFImp::Incluir()
{
    // The header is read first because the next check relies on the invoice operation in DM.NF.
    m_lerCabecalho();
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de compra."));
    // Focus moves to the offending field before the exception ends Incluir, so no check after a
    // failed one runs.
    const auto falhar = [](QWidget *w, const QString &m) {
        w->setFocus();
        throw Excecao(m);
    };
    if (EditOPNFCod2->text().toInt() <= 0) falhar(EditOPNFCod2, QStringLiteral("Informe a operação da nota fiscal."));
    if (EditForCod2->text().toInt() <= 0) falhar(EditForCod2, QStringLiteral("Informe o fornecedor."));
    // toInt gives 0 for empty text and for a number too large for an int, so 99999999999 is also
    // reported as missing.
    if (Edit5->text().toInt() <= 0) falhar(Edit5, QStringLiteral("Informe o número da nota."));
    if (Edit6->text().trimmed().isEmpty()) falhar(Edit6, QStringLiteral("Informe a série da nota fiscal."));
    // The default text is written into the field itself, so it stays visible even if a later check
    // fails.
    if (EditNFODObs->text().trimmed().isEmpty()) EditNFODObs->setText(QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    if (EditTCODCod->text().toInt() <= 0) falhar(EditTCODCod, QStringLiteral("Informe o Tipo de Cobrança."));
    const QDate emi = dataDoTextoFNI(MKDEmi->text()), sai = dataDoTextoFNI(MKDSaid->text()), venc = dataDoTextoFNI(MKVencDesp->text());
    for (const auto &[d, w] : {std::pair{emi, MKDEmi}, {sai, MKDSaid}, {venc, MKVencDesp}})
        if (!d.isValid()) falhar(w, QStringLiteral("Data inválida: ") + w->text());
    if (emi > sai) falhar(MKDEmi, QStringLiteral("A data de emissão não pode ser posterior à data de saída."));
    // Today's date comes from the server rather than the workstation, and the same instant is
    // stored in nfoddlan.
    const QDateTime agora = DataHoraServidor();
    if (emi > agora.date()) falhar(MKDEmi, QStringLiteral("A data de emissão não pode ser posterior à data atual."));
    // A due date before the exit date is only a warning: exit on the 12th and due on the 11th
    // asks, and anything but yes returns with the panel still filled.
    if (sai > venc &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo assim?"), tmConfirmacao) != mrYes)
        return;
    if (numFNI(Edit9) <= Decimal()) falhar(Edit9, QStringLiteral("O valor desta nota de despesas deve ser maior que zero!"));
    // Equal amounts pass, so a note without ICMS can have 0 in both fields; a base of 100 with
    // ICMS of 101 is refused.
    if (numFNI(Edit8) > numFNI(Edit7)) falhar(Edit7, QStringLiteral("O valor da base de cálculo deve ser maior que o valor do ICMS!"));
    DM.GravarDespesa({{QStringLiteral("nfodopnfcod"), EditOPNFCod2->text().toInt()},
                      {QStringLiteral("nfodforparcod"), EditForCod2->text().toInt()},
                      {QStringLiteral("nfodnum"), Edit5->text().toInt()},
                      {QStringLiteral("nfodserie"), Edit6->text().trimmed()},
                      {QStringLiteral("nfoddemi"), emi},
                      {QStringLiteral("nfoddsai"), sai},
                      {QStringLiteral("nfoddlan"), agora},
                      {QStringLiteral("nfoddvenc"), venc},
                      {QStringLiteral("nfodbcicms"), VDec(numFNI(Edit7))},
                      {QStringLiteral("nfodvicms"), VDec(numFNI(Edit8))},
                      {QStringLiteral("nfodobs"), EditNFODObs->text().left(255)},
                      {QStringLiteral("nfodtccod"), EditTCODCod->text().toInt()},
                      {QStringLiteral("nfodvc"), VDec(numFNI(Edit9))}});
    limparPainelDespesa();
    Mostrar();
    EditOPNFCod2->setFocus();
}

// Has to be told of each focus change. The panel is emptied only on the step from inside to
// outside, so moves between its own controls, or between controls elsewhere, keep its contents.
void TPainelDespesasNFImp::FocoEm(QWidget *controle)
{
    const bool painel = m_painelDespesa.contains(controle);
    if (m_focoPainelDespesa && !painel) limparPainelDespesa();
    m_focoPainelDespesa = painel;
}

// Enter on the due date, from the main keys or the keypad, submits the expense. True reports the
// key as consumed, even when Incluir failed; every other event gets false and goes its normal way.
bool TPainelDespesasNFImp::TratarEvento(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || objeto != MKVencDesp) return false;
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    ExecutarTratandoExcecao([this] { Incluir(); });
    return true;
}
