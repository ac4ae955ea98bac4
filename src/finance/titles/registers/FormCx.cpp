/*
 * Defines two registration windows, one for cash boxes and one for banks, each as a declarative
 * definition plus a model that checks the record before it is saved. The form passes its
 * definition to TFormCadastroSimples and then installs its model, whose AntesGravar refuses a bad
 * record by throwing TExcecaoDataSet with the field at fault. For boxes the form also hands the
 * model the cheque text as typed, through a string both share. Saving a new box writes to two
 * tables, cx and cxf, so tbGravarClick wraps the whole save in one transaction.
 */
#include "finance/titles/registers/FormCx.h"

#include "finance/titles/registers/GravacaoTransacao.h"
#include "finance/titles/registers/TipoCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QLineEdit>
#include <memory>

namespace {
// Builds a plain field entry with no lookup, options or initial value. The type defaults to
// Numero, so a text column such as cxdes must pass TipoEntrada::Texto explicitly. The caption goes
// through UTF-8 because captions carry accents, while control and column names are ASCII.
TEntradaCadastro textoCx(const char *controle, const char *rotulo, const char *campo, int tamanho, TipoEntrada tipo = TipoEntrada::Numero)
{
    return {.controle = QString::fromLatin1(controle), .rotulo = QString::fromUtf8(rotulo), .campo = QString::fromLatin1(campo), .tipo = tipo,
            .tamanho = tamanho};
}
} // namespace

// cxempparcod has no entry on screen, so it is named in colunas; ModeloCx::AoNovoRegistro fills it
// and AntesGravar reads it for the closing. The values offered for cxtipo must stay ones that
// TextoParaTipoCaixa understands, since the bank rule depends on that conversion. The search query
// has to select cxsta because campoStatusBusca names it.
TDefinicaoCadastro DefinicaoCaixas()
{
    return {.objeto = QStringLiteral("FormCx"),
            .legenda = QStringLiteral("Manutenção de Caixas/Bancos"),
            .titulo = QStringLiteral("CAIXAS/BANCOS [v24.07.18.01]"),
            .chaveMenu = QStringLiteral("formcx"),
            .topicoAjuda = 63,
            .tabela = QStringLiteral("cx"),
            .chaves = {QStringLiteral("cxcod")},
            .sequencia = QStringLiteral("seq_cx"),
            .campoDescricao = QStringLiteral("cxdes"),
            .textoEntidade = QStringLiteral("o Caixa"),
            .sqlBusca = QStringLiteral("select cxcod,cxempparcod,cxdes,cxsta from cx where cxdes like :0 order by cxdes"),
            .tituloListagem = QStringLiteral("Caixas"),
            .sqlListagem = QStringLiteral("select cxcod,cxdes from cx order by cxdes"),
            .dicaListagem = QStringLiteral("Listagem de Caixas"),
            .colunas = {QStringLiteral("cxempparcod")},
            .entradas = {textoCx("DBEditDes", "Descrição", "cxdes", 40, TipoEntrada::Texto),
                         {.controle = QStringLiteral("RadioTipo"), .rotulo = QStringLiteral("Tipo de Caixa"), .campo = QStringLiteral("cxtipo"),
                          .tipo = TipoEntrada::Opcoes, .tamanho = 20, .obrigatorio = true,
                          .opcoes = {{QString(), QString()}, {QStringLiteral("Caixa"), QStringLiteral("CAIXA")}, {QStringLiteral("Banco"), QStringLiteral("BANCO")},
                                     {QStringLiteral("Transitório"), QStringLiteral("TRANSITORIO")}}},
                         {.controle = QStringLiteral("DBEditBanCod"), .rotulo = QStringLiteral("Banco"), .campo = QStringLiteral("cxbancod"),
                          .tipo = TipoEntrada::Codigo, .tamanho = 9,
                          .lookup = {.botao = QStringLiteral("bbBan"), .dica = QStringLiteral("Listagem de Bancos"),
                                     .descricoes = {QStringLiteral("EditBanDes")},
                                     .sqlDescricao = QStringLiteral("select bandes from ban where bancod = :0"),
                                     .sqlLista = QStringLiteral("select bancod, bandes as Descricao from ban where bandes like :0 order by bandes")}},
                         textoCx("DBEditAg", "Agência", "cxag", 10),
                         textoCx("DBEditDvAg", "-", "cxdvag", 2),
                         textoCx("DBEditCc", "Conta Corrente", "cxcc", 15),
                         textoCx("DBEditDvCc", "-", "cxdvcc", 2),
                         textoCx("DBEditCheque", "Últ.Cheque", "cxcheque", 6),
                         textoCx("DBEditSigla", "Sigla", "cxsigla", 2),
                         {.controle = QStringLiteral("RadioStatus"), .rotulo = QStringLiteral("Status"), .campo = QStringLiteral("cxsta"),
                          .tipo = TipoEntrada::Opcoes, .tamanho = 1, .inicial = QStringLiteral("A"),
                          .opcoes = {{QStringLiteral("Ativo"), QStringLiteral("A")}, {QStringLiteral("Inativo"), QStringLiteral("I")}}},
                         textoCx("DBEditSeqRet", "Sequência Cart. Normal", "cxseqret", 9),
                         textoCx("DBEditSeqRetDesc", "Sequência Cart. Descontada", "cxseqretdesc", 9),
                         {.controle = QStringLiteral("CheckUsaSeq"), .rotulo = QStringLiteral("Usa sequência de retorno"), .campo = QStringLiteral("cxusaseq"),
                          .tipo = TipoEntrada::Marcacao, .tamanho = 1, .inicial = QStringLiteral("N")},
                         textoCx("DBEditContrato", "Número Contrato", "cxcontrato", 9),
                         {.controle = QStringLiteral("CheckUsaOfx"), .rotulo = QStringLiteral("Usa OFX"), .campo = QStringLiteral("cxusaofx"),
                          .tipo = TipoEntrada::Marcacao, .tamanho = 1, .inicial = QStringLiteral("N")},
                         textoCx("DBEditContaContabil", "Conta Contabil", "cx_conta_contabil", 50, TipoEntrada::Texto),
                         textoCx("DBEditHistCont", "Cód.Histórico Contábil", "cxcodhistcont", 9)},
            // movements of any company: a box is never deleted from under them
            .recusasExclusao = {{QStringLiteral("select cxmvcod from cxmv where cxmvcxcod = :0 limit 1"),
                                 QStringLiteral("Esse caixa não pode ser excluído pois possui movimentos.")}},
            // the inactive boxes in red in the search
            .campoStatusBusca = QStringLiteral("cxsta")};
}

// No sequencia is given here, unlike the boxes: bancod is both the key and a required entry, so
// the user types it and ModeloBan has to check that it is free.
TDefinicaoCadastro DefinicaoBancos()
{
    return {.objeto = QStringLiteral("FormBan"),
            .legenda = QStringLiteral("Manutenção de Bancos"),
            .titulo = QStringLiteral("BANCOS"),
            .chaveMenu = QStringLiteral("formban"),
            .topicoAjuda = 50,
            .tabela = QStringLiteral("ban"),
            .chaves = {QStringLiteral("bancod")},
            .campoDescricao = QStringLiteral("bandes"),
            .textoEntidade = QStringLiteral("o Banco"),
            .sqlBusca = QStringLiteral("select bancod,bandes from ban where bandes like :0 order by bandes"),
            .tituloListagem = QStringLiteral("Bancos"),
            .sqlListagem = QStringLiteral("select bancod,bandes from ban order by bandes"),
            .entradas = {{.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Código"), .campo = QStringLiteral("bancod"),
                          .tipo = TipoEntrada::Numero, .tamanho = 3, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("bandes"), .tamanho = 40,
                          .obrigatorio = true}}};
}

// Runs the base defaults first, then stamps the current company on the box. AntesGravar later
// copies that stamp into the closing row.
void ModeloCx::AoNovoRegistro(TDataSet &ds)
{
    ModeloCadastroSimples::AoNovoRegistro(ds);
    ds.campo(QStringLiteral("cxempparcod")).definirValor(EmpresaAtual);
}

// Runs the base checks, then the bank and cheque rules, and only then takes a code and writes the
// closing. With the writes last, a record refused by these rules has not yet run the nextval or
// the insert below.
void ModeloCx::AntesGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AntesGravar(ds);
    if (TextoParaTipoCaixa(ds.campo(QStringLiteral("cxtipo")).texto()) == TipoCaixa::Banco) {
        // The list order is the order of the messages: the first empty field stops the save, and
        // blanks count as empty. For CAIXA or TRANSITORIO this rule asks for none of the three.
        const std::pair<const char *, const char *> exigidos[] = {
            {"cxbancod", "Informe o banco."}, {"cxag", "Informe a agência."}, {"cxcc", "Informe a conta corrente."}};
        for (const auto &[campo, mensagem] : exigidos) {
            TCampo &c = ds.campo(QString::fromLatin1(campo));
            // The exception carries the field's address along with the message, so c has to be a
            // reference to the dataset's own field and not a copy.
            if (c.texto().trimmed().isEmpty()) throw TExcecaoDataSet(QString::fromUtf8(mensagem), &c);
        }
    }
    TCampo &cheque = ds.campo(QStringLiteral("cxcheque"));
    // The six-digit rule applies to a new box or a changed number. An untouched cheque is let
    // through, because nothing was typed this time and the stored integer may have lost a leading
    // zero.
    const bool novoCheque = ds.estado() == EstadoDataSet::Insercao || cheque.valor() != cheque.valorAntigo();
    // Typed 012345 has six characters and passes, while the integer field would give back 12345,
    // five characters, and be refused. Without a TextoCheque callback, the field's own text is
    // measured.
    const QString texto = TextoCheque ? TextoCheque().trimmed() : cheque.texto();
    // A null cheque skips the rule, so the last cheque may be left blank.
    if (novoCheque && !cheque.nulo() && texto.size() != 6) throw TExcecaoDataSet(QStringLiteral("O Cheque deve ter 6 dígitos"), &cheque);
    // What follows is for a new box; an edited one already has its code and must not get another
    // first closing.
    if (ds.estado() != EstadoDataSet::Insercao) return;
    // the box's code now, so its first closing goes with it: closed up to yesterday
    TCampo &codigo = ds.campo(QStringLiteral("cxcod"));
    // A sequence value is not given back on rollback, so a save that fails after this point leaves
    // a gap in the codes rather than a repeat.
    codigo.definirValor(SelecionarValor(QStringLiteral("select nextval('seq_cx')")).toInt());
    // Taken from the server, so a workstation with a wrong clock does not shift the closing.
    const QDate hoje = DataHoraServidor().date();
    // With a server date of 10 March, cxfdlanc is 10 March 00:00 and cxfdfech is 9 March 00:00.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxffunparcod) values (:0, :1, :2, :3, :4)"),
                    {ds.campo(QStringLiteral("cxempparcod")).valor(), codigo.valor(), QDateTime(hoje, QTime()), QDateTime(hoje.addDays(-1), QTime()),
                     ParceiroUsuarioLogado});
}

void ModeloBan::AntesGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AntesGravar(ds);
    TCampo &codigo = ds.campo(QStringLiteral("bancod"));
    // The old and new values are compared so that an edit of the description alone skips the
    // lookup; otherwise bank 7 would find its own row and be refused.
    const bool novo = ds.estado() == EstadoDataSet::Insercao || codigo.valor() != codigo.valorAntigo();
    if (novo && ExisteRegistro(QStringLiteral("select bancod from ban where bancod = :0"), codigo.valor()))
        throw TExcecaoDataSet(QStringLiteral("Código do Banco já cadastrado."), &codigo);
}

TFormCx::TFormCx(QWidget *pai) : TFormCadastroSimples(DefinicaoCaixas(), pai)
{
    auto *modelo = DefinirModeloCadastro<ModeloCx>();
    // the edit shows the stored number once left; the rule reads what was typed
    auto digitado = std::make_shared<QString>();
    // textEdited fires for the user's typing and not for setText, so a number written back by the
    // window leaves the typed text alone. The control is found by the name given in
    // DefinicaoCaixas; if the two differ, the connection is skipped, the shared string stays empty
    // and an entered cheque is refused.
    if (auto *cheque = qobject_cast<QLineEdit *>(controle(QStringLiteral("DBEditCheque"))))
        connect(cheque, &QLineEdit::textEdited, this, [digitado](const QString &t) { *digitado = t; });
    // Both lambdas hold the same shared string, which outlives the constructor and stays alive as
    // long as either of them.
    modelo->TextoCheque = [digitado] { return *digitado; };
}

// AntesGravar inserts the closing row in the middle of the base class's save, so the transaction
// has to be open before the base click runs.
void TFormCx::tbGravarClick()
{
    // a refused or failed save (shown already) takes the first closing back with it
    GravarEmTransacao(this, QueryCadastro, [this] { TFormCadastroSimples::tbGravarClick(); });
}

TFormBan::TFormBan(QWidget *pai) : TFormCadastroSimples(DefinicaoBancos(), pai) { DefinirModeloCadastro<ModeloBan>(); }
