// The "Endereços" page of the customer window: billing and delivery addresses, delivery
// hours and Saturday, and the repeat of the commercial address.
#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/data/DataSet.h"
#include "framework/input/RotinaTecla.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/FormCliControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace FormCliControles;

// Builds the page in two passes: first the controls are created and bound, then one loop at the
// end gives the line edits their typing rules. A new line edit therefore has to be created before
// that loop, or it gets no rule from it. The signal connections come last, so the steps that
// create the controls and fill the combo run before any handler is attached.
void TFormCli::montarPaginaEnderecos(QWidget *p)
{
    m_paginasCliente << p;
    auto *layout = new QVBoxLayout(p);
    auto *lado = new QHBoxLayout;
    layout->addLayout(lado);
    auto cli = [this](QWidget *dono, const QByteArray &nome, const QByteArray &campo, int maximo) {
        return criarEditCliente(dono, QString::fromLatin1(nome), QString::fromLatin1(campo), maximo);
    };
    // The loop at the end looks for QLineEdit only, so a memo has to receive its uppercase rule
    // here.
    auto memo = [this](QWidget *dono, const QByteArray &nome, const char *campo) {
        auto *m = new QPlainTextEdit(dono);
        m->setObjectName(QString::fromLatin1(nome));
        m->setMaximumHeight(60);
        vincularPapel(m, QString::fromLatin1(campo));
        TCompCtrl::Create(m)->MaiusculasSemAcento();
        return m;
    };

    // the rows both addresses have
    struct Edits {
        // Only the edits that the caller stores in members are handed back; the number, phone and
        // fax edits stay known by their object names alone.
        QLineEdit *rua, *bairro, *municipio, *descricao, *uf, *cep;
    };
    // Builds the rows for one address from its suffix, which goes into both the control names and
    // the columns. With "Cob", nome("DBEditCliRua") gives DBEditCliRuaCob and col("clirua") gives
    // cliruacob, so both addresses must keep their columns in this pattern.
    auto endereco = [&](QGroupBox *g, QFormLayout *f, const char *sufixo) {
        auto nome = [sufixo](const char *base) { return QByteArray(base) + sufixo; };
        const QByteArray coluna = QByteArray(sufixo).toLower();
        // Holds coluna by reference, which works because col is used only while this call of
        // endereco is running.
        auto col = [&coluna](const char *base) { return QByteArray(base) + coluna; };
        Edits e{};
        e.rua = cli(g, nome("DBEditCliRua"), col("clirua"), 60);
        f->addRow(QStringLiteral("Endereço"), Linha({e.rua, new QLabel(QStringLiteral("Número"), g), cli(g, nome("DBEditCliNro"), col("clinro"), 10)}));
        e.bairro = cli(g, nome("DBEditCliBai"), col("clibai"), 60);
        f->addRow(QStringLiteral("Bairro"), e.bairro);
        // The order of the two names matters: the first description is read back below as the
        // municipality's text and the second as its UF.
        const TLinhaCodigo mun = criarLinhaCodigo(g, QString::fromLatin1(nome("DBEditCliMun")), QString::fromLatin1(col("climuncod")), false,
                                                  LookupsCliente::Municipio(),
                                                  {QString::fromLatin1(nome("EditMun") + "Des"), QString::fromLatin1(nome("EditMun") + "UF")});
        BotoesLista << mun.lista;
        e.municipio = mun.codigo;
        e.descricao = mun.descricoes[0];
        e.uf = mun.descricoes[1];
        f->addRow(QStringLiteral("Município"), mun.linha);
        e.cep = cli(g, nome("DBEditCliCEP"), col("clicep"), 10);
        f->addRow(QStringLiteral("CEP"), e.cep);
        f->addRow(QStringLiteral("Fones"), Linha({cli(g, nome("DBEditCliFone"), col("clifone"), 15), cli(g, nome("DBEditCliFax"), col("clifax"), 15)}));
        return e;
    };

    QGroupBox *cob = Grupo(p, "GroupCobranca", "Endereço de Cobrança");
    auto *fc = new QFormLayout(cob);
    const Edits c = endereco(cob, fc, "Cob");
    DBEditCliRuaCob = c.rua;
    DBEditCliBaiCob = c.bairro;
    DBEditCliMunCob = c.municipio;
    EditMunCobDes = c.descricao;
    EditMunCobUF = c.uf;
    DBEditCliCEPCob = c.cep;
    DBEditCliContCob = cli(cob, "DBEditCliContCob", "clicontcob", 40);
    fc->addRow(QStringLiteral("Contato Cobrança"), DBEditCliContCob);
    fc->addRow(QStringLiteral("Referência"), memo(cob, "MemoRefCob", "clirefcob"));
    // Kept in a local because the loop below has to recognise this edit and pass over it; it gets
    // a lowercase rule of its own instead.
    auto *emailCob = cli(cob, "DBEditCliEmailCob", "cliemailcob", 254);
    fc->addRow(QStringLiteral("e-mail"), emailCob);
    lado->addWidget(cob);

    QGroupBox *ent = Grupo(p, "GroupEntrega", "Endereço de Entrega");
    auto *fe = new QFormLayout(ent);
    const Edits d = endereco(ent, fe, "Ent");
    DBEditCliRuaEnt = d.rua;
    DBEditCliBaiEnt = d.bairro;
    DBEditCliMunEnt = d.municipio;
    EditMunEntDes = d.descricao;
    EditMunEntUF = d.uf;
    DBEditCliCEPEnt = d.cep;
    fe->addRow(QStringLiteral("Contato"), cli(ent, "DBEditCliContEnt", "clicontent", 40));
    fe->addRow(QStringLiteral("Referência"), memo(ent, "MemoRefEnt", "clirefent"));
    // This column does not follow the suffix pattern of the address rows, so it is written out in
    // full.
    DBEditCliIEEnt = cli(ent, "DBEditCliIEEnt", "cli_ie_ent", 254);
    fe->addRow(QStringLiteral("Insc. Est. P/Endereço de Entrega"), DBEditCliIEEnt);
    fe->addRow(QStringLiteral("Latitude / Longitude"),
               Linha({cli(ent, "DBEditCliLatitude", "clilatitude", 30), cli(ent, "DBEditCliLongitude", "clilongitude", 30)}));
    lado->addWidget(ent);

    auto *fr = new QFormLayout;
    fr->addRow(QStringLiteral("Horário de Entrega"), cli(p, "DBEditCliHoraEnt", "clihoraent", 40));
    QCheckBox *sabado = Marcacao(p, "CheckEntSab", "Aceita Entrega no Sábado");
    vincularPapel(sabado, QStringLiteral("clientsab"));
    fr->addRow(QString(), sabado);
    // The handler below uses the position of the chosen item, so the items must stay in the order
    // of their values 0 to 3 and in step with TRepeticaoEndereco. Choosing "Cobrança" gives index
    // 2 and so TRepeticaoEndereco(2).
    ComboRepetir = Combo(p, "ComboRepetir", {{"Não Repetir", 0}, {"Entrega", 1}, {"Cobrança", 2}, {"Entrega e Cobrança", 3}});
    fr->addRow(QStringLiteral("Repetir Endereço Comercial"), ComboRepetir);
    layout->addLayout(fr);
    layout->addStretch(1);

    // The search is recursive, so it also reaches the edits inside both group boxes. Edits that
    // take no focus, the e-mail and those with a lookup are skipped.
    for (QLineEdit *e : p->findChildren<QLineEdit *>()) {
        if (e->focusPolicy() == Qt::NoFocus || e == emailCob || TemLookup(e)) continue;
        auto *comportamento = TCompCtrl::Create(e);
        // Only the two CEP edits are limited to digits. Number, phones, latitude and longitude
        // fall into the other branch, where signs and letters remain possible.
        if (e == DBEditCliCEPEnt || e == DBEditCliCEPCob) comportamento->SomenteNumeros();
        else comportamento->MaiusculasSemAcento();
    }
    InstalarRotinaTecla(emailCob, [](QChar &t) { t = t.toLower(); });

    connect(ComboRepetir, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // The combo can also change when nobody is editing the customer; such a change must not
        // touch the addresses.
        if (!DM || !DM->Editando()) return;
        // A combo without a selection reports index -1, which becomes 0 here, so the cast only
        // sees values from 0 to 3.
        DM->Repeticao = TRepeticaoEndereco(qBound(0, indice, 3));
        ExecutarTratandoExcecao([this] {
            DM->QPar.atualizarRegistro();
            DM->AplicarRepeticaoEndereco();
            // The descriptions are refreshed after the repetition has been applied, because it can
            // change the municipality codes. Both are refreshed whichever option was chosen, which
            // also covers a switch from one address to the other.
            descreverMunicipio(TEnderecoCliente::Entrega);
            descreverMunicipio(TEnderecoCliente::Cobranca);
        });
    });
    // editingFinished comes with Enter or on leaving the edit, so the CEP is looked up once typing
    // is over and not at each key.
    connect(DBEditCliCEPEnt, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Entrega); });
    connect(DBEditCliCEPCob, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Cobranca); });
}
