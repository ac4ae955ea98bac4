/*
 * Defines the fields, the rules and the dependent data of a supplier, which is a party row plus a
 * row of forn under the same code. The base class calls the hooks here: the validations normalise
 * values and raise an exception on the offending field, and the dependents are then written with
 * the party's code. Opening, cancelling and starting a new supplier all end in recarregar, which
 * loads the negotiation text and the five lists again and then tells the window. Rules for new
 * list rows ask for the supplier code when they run, so they follow the current supplier.
 */
#include "registers/parties/suppliers/DMForn.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/documents/InscricaoEstadual.h"
#include "framework/calendar/PrazosParcelas.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/DocumentoParceiro.h"
#include "registers/parties/suppliers/MapeamentoReverso.h"
#include "registers/parties/party/PreenchimentoEndereco.h"
#include "registers/parties/suppliers/ProdutoTributacaoFornecedor.h"
#include "registers/parties/suppliers/RepresentantesFornecedor.h"

namespace {

const QString kTipo = QStringLiteral("fortforcod");
const QString kDocumentoForn = QStringLiteral("parcnpjcpf");

void definirCamposParceiroForn(TDataSet &q)
{
    struct Rotulo {
        const char *campo;
        const char *rotulo;
        bool obrigatorio;
    } rotulos[] = {
        {"pardes", "Razão Social", true},   {"parcnpjcpf", "CNPJ/CPF", true},   {"parierg", "Inscr. Est.", false},
        {"parfan", "Fantasia", true},       {"parrua", "Rua", true},            {"parnro", "Número", false},
        {"parbai", "Bairro", true},         {"parcep", "C.E.P.", true},         {"parmuncod", "Cidade", true},
        {"parpaiscod", "País", true},       {"pardddfone", "DDD", true},        {"parfone", "Fone", true},
        {"pardddfax", "DDD Fax", false},    {"parfax", "Fax", false},           {"pardddcel", "DDD Celular", false},
        {"parcel", "Celular", false},       {"paremail", "e-mail", false},      {"parwww", "www", false},
        {"parrg", "RG", false},             {"parrgorg", "Órg.Emissão", false}, {"parrguf", "UF de Emissão", false},
        {"parrgdemi", "Dt. Emissão", false}, {"parcontricms", "Contribuinte ICMS", false},
        {"parconsfinal", "Consumidor Final", false}, {"parusaexportdravel", "Usa Export. Dravel", false},
        {"parsit", "Situação", false},
    };
    // The labels hold accented letters and go through fromUtf8; the column names are plain ASCII,
    // for which fromLatin1 is enough.
    for (const Rotulo &r : rotulos)
        q.definirCampo(QString::fromLatin1(r.campo)).definirRotulo(QString::fromUtf8(r.rotulo)).definirObrigatorio(r.obrigatorio);
}

void definirCamposFornecedor(TDataSet &q)
{
    q.definirCampo(QStringLiteral("forpze")).definirRotulo(QStringLiteral("Pz Entrega")).definirFormatoExibicao(QStringLiteral("0000"));
    q.definirCampo(QStringLiteral("formargsegest")).definirRotulo(QStringLiteral("Marg. Segurança"));
    q.definirCampo(QStringLiteral("forcpg")).definirRotulo(QStringLiteral("Condições de Pagamento")).definirTamanho(40).definirObrigatorio(true);
    q.definirCampo(QStringLiteral("fornvlminpedcompra")).definirRotulo(QStringLiteral("Valor Mínimo Pedido"));
    q.definirCampo(QStringLiteral("fortccod")).definirRotulo(QStringLiteral("Cobrança"));
    q.definirCampo(QStringLiteral("for_freq_compra")).definirRotulo(QStringLiteral("Freq. Compra"));
    q.definirCampo(QStringLiteral("fortf")).definirRotulo(QStringLiteral("Tipo de Frete")).definirTamanho(1).definirObrigatorio(true);
    // Two characters, the size of codes such as RE, SE and CO that the validations compare with.
    q.definirCampo(kTipo).definirRotulo(QStringLiteral("Tipo")).definirTamanho(2);
    q.definirCampo(QStringLiteral("forn_mod_cob_armaz")).definirRotulo(QStringLiteral("Mod. de Cobrança"));
    q.definirCampo(QStringLiteral("forncodfornimpor")).definirRotulo(QStringLiteral("Cód.Forn (Importação)"));
    q.definirCampo(QStringLiteral("forn_distri_cod")).definirRotulo(QStringLiteral("Distribuição"));
    q.definirCampo(QStringLiteral("forn_simplesnacional")).definirRotulo(QStringLiteral("Simples Nacional")).definirTamanho(1);
    q.definirCampo(QStringLiteral("fornzonacod")).definirRotulo(QStringLiteral("Zona de Frete"));
    q.definirCampo(QStringLiteral("forcodcont")).definirRotulo(QStringLiteral("Cód.Contábil")).definirTamanho(20);
    q.definirCampo(QStringLiteral("forcodhistcont")).definirRotulo(QStringLiteral("Cód.Histórico Contábil"));
    q.definirCampo(QStringLiteral("forseqcont")).definirRotulo(QStringLiteral("Seq.Contábil"));
    q.definirCampo(QStringLiteral("forconta_id")).definirRotulo(QStringLiteral("Conta"));
    q.definirCampo(QStringLiteral("forcc_id")).definirRotulo(QStringLiteral("Centro de Custo"));
    q.definirCampo(QStringLiteral("forbolccced")).definirRotulo(QStringLiteral("Conta C. do Cedente")).definirTamanho(10);
    q.definirCampo(QStringLiteral("forboldvcc")).definirRotulo(QStringLiteral("DV da Conta"));
    q.definirCampo(QStringLiteral("forbolagced")).definirRotulo(QStringLiteral("Agência do Cedente")).definirTamanho(10);
    q.definirCampo(QStringLiteral("forboldvag")).definirRotulo(QStringLiteral("DV da Agência"));
    q.definirCampo(QStringLiteral("forboldesced")).definirRotulo(QStringLiteral("Descrição do Cedente")).definirTamanho(80);
    q.definirCampo(QStringLiteral("fornbolagceddes")).definirRotulo(QStringLiteral("Descrição da Agência")).definirTamanho(254);
    q.definirCampo(QStringLiteral("forbollocalpag")).definirRotulo(QStringLiteral("Local de Pagamento")).definirTamanho(80);
    q.definirCampo(QStringLiteral("fortitularconta")).definirRotulo(QStringLiteral("Titular da Conta")).definirTamanho(120);
    q.definirCampo(QStringLiteral("forbancod")).definirRotulo(QStringLiteral("Banco"));
    q.definirCampo(QStringLiteral("foragencia")).definirRotulo(QStringLiteral("Agência")).definirTamanho(10);
    q.definirCampo(QStringLiteral("forcontacorrente")).definirRotulo(QStringLiteral("Conta Corrente")).definirTamanho(20);
    q.definirCampo(QStringLiteral("foroperacao")).definirRotulo(QStringLiteral("Operação")).definirTamanho(10);
    q.definirCampo(QStringLiteral("fornpix")).definirRotulo(QStringLiteral("Pix")).definirTamanho(50);
}

// The delete refusals, in order: the first that finds a row wins.
struct Recusa {
    const char *sql;
    // Says which parameters the SELECT takes: true binds the current company as :0 and the
    // supplier as :1, false binds the supplier as :0. An entry whose flag doesn't fit its SQL
    // would compare the wrong values.
    bool porEmpresa;
    const char *mensagem;
};
// The SELECTs stop at one row because just the existence of a reference matters, not how many
// there are.
const Recusa kRecusas[] = {
    {"select fpeforparcod from fpe where fpeempparcod= :0 and fpeforparcod= :1 limit 1", true,
     "Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Principais!"},
    {"select faeforparcod from fae where faeempparcod= :0 and faeforparcod= :1 limit 1", true,
     "Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Alternativos!"},
    {"select pcforparcod from pc where pcforparcod= :0 limit 1", false,
     "Exclusão Rejeitada. Fornecedor está sendo utilizado em Pedidos de Compra!"},
    {"select nfnum from nf where nfparcod= :0 limit 1", false, "Exclusão Rejeitada. Fornecedor está sendo utilizado em Notas Fiscais!"},
    {"select nfodnfnum from nfod where nfodforparcod= :0 limit 1", false,
     "Exclusão Rejeitada. Fornecedor está sendo utilizado em Outras Despesas da Nota!"},
    {"select cprcod from cpr where cprparcod=:0 limit 1", false,
     "Exclusão Rejeitada. Fornecedor está sendo utilizado em Contas a Pagar e a Receber!"},
};

} // namespace

// The three reverse mappings take their name, SELECT, update statements and supplier column from a
// layout object each, so a changed column belongs in the layout and not here.
TDMForn::TDMForn(QObject *dono)
    : TDataModuleParceiro(dono, {QStringLiteral("forn"), QStringLiteral("forparcod"), QStringLiteral("o Fornecedor"),
                                 TRegraDocumento::CPFouCNPJ, false}),
      FornRep(QStringLiteral("QFornRep"), SelecaoRepresentantesFornecedor(), AtualizacaoRepresentantesFornecedor(),
              QStringLiteral("fornrep_forparcod"), false),
      FTP(QStringLiteral("QueryFTP"), SelecaoProdutosFornecedor(), AtualizacaoProdutosFornecedor(), QStringLiteral("fptforparcod"), false),
      CFOPReverso(LayoutCFOPReverso().nome, SelecaoMapeamento(LayoutCFOPReverso()), AtualizacaoMapeamento(LayoutCFOPReverso()),
                  LayoutCFOPReverso().campoFornecedor, true),
      CSTReverso(LayoutCSTReverso().nome, SelecaoMapeamento(LayoutCSTReverso()), AtualizacaoMapeamento(LayoutCSTReverso()),
                 LayoutCSTReverso().campoFornecedor, true),
      CSTIPIReverso(LayoutCSTIPIReverso().nome, SelecaoMapeamento(LayoutCSTIPIReverso()), AtualizacaoMapeamento(LayoutCSTIPIReverso()),
                    LayoutCSTIPIReverso().campoFornecedor, true)
{
    QPar.nome = QStringLiteral("QueryPar");
    QPapel.nome = QStringLiteral("QueryForn");
    definirCamposParceiroForn(QPar);
    definirCamposFornecedor(QPapel);
    // The editing state and the code are passed as functions because no supplier is open yet while
    // the module is being built; the rules read them when they run.
    InstalarRegrasRepresentantes(
        FornRep.Q, [this] { return FornecedorEmEdicao(); }, [this] { return CodigoFornecedor(); });
    // A new product row takes the code of the current supplier, which is 0 until a new supplier is
    // saved; GravarDependentes later hands the real code to Aplicar.
    FTP.Q.aoNovoRegistro = [this](TDataSet &ds) { ds.campo(QStringLiteral("fptforparcod")).definirValor(CodigoFornecedor()); };
}

int TDMForn::CodigoFornecedor() const
{
    // A set can be empty and still have a record being inserted, so "no supplier" needs both: no
    // rows and no editing.
    if (!QPapel.ativo() || (QPapel.vazio() && !QPapel.editando())) return 0;
    return QPapel.campo(Papel.chave).inteiro();
}

void TDMForn::Incluir()
{
    TDataModuleParceiro::Incluir();
    // Code 0 clears the negotiation text and opens the lists for no supplier, so the data of the
    // one shown before doesn't stay in the new record.
    recarregar(0);
}

void TDMForn::NovoPapel(TDataSet &forn)
{
    // A new supplier starts with FOB freight ("F"), charge model 0, which the window shows as
    // Palet, and outside Simples Nacional.
    forn.campo(QStringLiteral("fortf")).definirValor(QStringLiteral("F"));
    forn.campo(QStringLiteral("forn_mod_cob_armaz")).definirValor(0);
    forn.campo(QStringLiteral("forn_simplesnacional")).definirValor(QStringLiteral("N"));
}

void TDMForn::ValidarParceiro(TDataSet &par, bool)
{
    // The type belongs to the supplier row, not to the party being checked. With that row closed
    // it counts as empty and neither type rule below applies; trimming and upper case make "re"
    // behave as RE.
    const QString tipo = QPapel.ativo() ? QPapel.campo(kTipo).texto().trimmed().toUpper() : QString();
    TCampo &documento = par.campo(kDocumentoForn);
    const QString doc = documento.texto().trimmed();
    // SemDocumento stands in for a missing number, and a supplier of type RE may not be saved with
    // it.
    if (doc == SemDocumento && tipo == QLatin1String("RE"))
        throw TExcecaoDataSet(QStringLiteral("É obrigatório o campo C.N.P.J./C.P.F. quando fornecedor for do tipo Revenda."), &documento);
    // service and consumption suppliers may have no document
    if (doc.isEmpty() && (tipo == QLatin1String("SE") || tipo == QLatin1String("CO"))) documento.definirValor(SemDocumento);

    TCampo &municipio = par.campo(QStringLiteral("parmuncod"));
    // A null municipality isn't looked up here; a code that was given has to exist in mun.
    if (!municipio.nulo() && !ExisteRegistro(QStringLiteral("select muncod from mun where muncod = :0"), municipio.inteiro()))
        throw TExcecaoDataSet(QStringLiteral("Não foi encontrado um município com o código informado."), &municipio);
}

void TDMForn::ValidarPapel(TDataSet &forn, bool)
{
    TCampo &prazo = forn.campo(QStringLiteral("forpze"));
    if (prazo.nulo()) throw TExcecaoDataSet(QStringLiteral("Preencha o campo Prazo de Entrega."), &prazo);
    TCampo &tipo = forn.campo(kTipo);
    const QString codigoTipo = tipo.texto().trimmed().toUpper();
    if (codigoTipo.isEmpty()) throw TExcecaoDataSet(QStringLiteral("Preencha o campo Tipo."), &tipo);
    if (!ExisteRegistro(QStringLiteral("select tforcod from tforn where tforcod = :0"), codigoTipo))
        throw TExcecaoDataSet(QStringLiteral("Código \"Tipo\" inexistente!"), &tipo);
    // Written back when normalising changed it: "re" becomes "RE", while "RE" is left alone. The
    // later comparisons by type rely on this form.
    if (codigoTipo != tipo.texto()) tipo.definirValor(codigoTipo);

    TCampo &condicoes = forn.campo(QStringLiteral("forcpg"));
    if (!condicoes.texto().trimmed().isEmpty()) {
        QString ordenado;
        // OrdenarPrazos reports a bad day list with a plain Excecao that knows no field. It is
        // raised again bound to the payment condition, so the error points at what has to be
        // corrected.
        try {
            ordenado = OrdenarPrazos(condicoes.texto());
        } catch (const Excecao &e) {
            throw TExcecaoDataSet(e.mensagem(), &condicoes);
        }
        if (ordenado != condicoes.texto()) condicoes.definirValor(ordenado);
    }

    // a company supplier's state registration, by the state of its municipality
    const QString documento = ReduzirDocumento(QPar.campo(kDocumentoForn).texto());
    // A CPF has 11 digits and a CNPJ 14, so anything longer than 11 is taken as a company. A
    // person, or a supplier with the placeholder document, skips the state registration check.
    if (documento != SemDocumento && documento.size() > 11) {
        // The state is read from the municipality on the party row, since the format of a state
        // registration differs from state to state.
        const QString uf = ValorTexto(
            SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = :0"), QPar.campo(QStringLiteral("parmuncod")).inteiro()));
        // The field at fault is on the party row although this is the supplier's validation, so
        // the exception carries the party's field.
        TCampo &inscricao = QPar.campo(QStringLiteral("parierg"));
        if (InscricaoEstadualInvalida(inscricao.texto(), uf))
            throw TExcecaoDataSet(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado ") + uf + QStringLiteral("."),
                                  &inscricao);
    }

    // rows still being typed in the lists go into their caches before anything is written
    FTP.GravarPendente();
    FornRep.GravarPendente();
}

void TDMForn::GravarDependentes(int parcod, bool)
{
    // The loaded text isn't updated here but in recarregar. If the save fails after this point,
    // the two texts still differ and the next attempt writes the conditions again.
    if (CondicoesNegociacao != m_condicoesCarregadas)
        ExecutarComando(QStringLiteral("update forn set forcn = :0 where forparcod = :1"), {CondicoesNegociacao, parcod});
    // The lists get the code handed over by the save and not CodigoFornecedor(), because rows
    // typed for a new supplier were created while its code was still 0.
    FTP.Aplicar(parcod);
    FornRep.Aplicar(parcod);
    CFOPReverso.Aplicar(parcod);
    CSTReverso.Aplicar(parcod);
    CSTIPIReverso.Aplicar(parcod);
}

void TDMForn::AntesExcluir(int parcod)
{
    // The first reference found ends the loop by exception, so the user is told one reason even
    // when several hold.
    for (const Recusa &r : kRecusas) {
        const bool existe = r.porEmpresa ? ExisteRegistro(QString::fromUtf8(r.sql), {EmpresaAtual, parcod})
                                         : ExisteRegistro(QString::fromUtf8(r.sql), parcod);
        if (existe) throw Excecao(QString::fromUtf8(r.mensagem));
    }
}

void TDMForn::ExcluirDependentes(int parcod)
{
    // The links to representatives go away with the supplier; kRecusas has no entry for them, so
    // they are no reason to refuse the delete.
    ExecutarComando(QStringLiteral("delete from fornrep where fornrep_forparcod=:0"), parcod);
}

void TDMForn::AposAbrir(int parcod) { recarregar(parcod); }

// A give-up reads the text and the lists again, which discards what was typed in them; Codigo() is
// taken after the base has cancelled.
void TDMForn::AposCancelar() { recarregar(Codigo()); }

void TDMForn::recarregar(int parcod)
{
    // Without a saved supplier there is no row to ask, so the text is empty and no query runs.
    m_condicoesCarregadas =
        parcod > 0 ? ValorTexto(SelecionarValor(QStringLiteral("Select forcn from forn where forparcod = :0"), parcod)) : QString();
    // Both copies start equal, so a save in which nobody touched the conditions finds no
    // difference and writes nothing.
    CondicoesNegociacao = m_condicoesCarregadas;
    for (TListaFornecedor *l : {&FTP, &FornRep, &CFOPReverso, &CSTReverso, &CSTIPIReverso}) l->Abrir(parcod);
    // Comes last, when text and lists are already those of the new supplier, because the window
    // reads them in this call. It may be unset, as it is until the window installs it.
    if (aoRecarregar) aoRecarregar();
}
