/*
 * Declares a register window as data: DefinicaoMaqECF fills a TDefinicaoCadastro with the table,
 * its key, the searches and the input fields, and the form's constructor hands it to
 * TFormCadastroSimples. No behaviour is coded here, so a new column of maq_ecf needs only a new
 * entry in the definition.
 */
#include "counter/ecf/FormMaqECF.h"

namespace {
// Builds a required text field of up to 254 characters. The label is read as UTF-8 because it may
// carry accents ("Nº Série - Fabricação"), while control and column names are plain ASCII.
TEntradaCadastro textoMaqECF(const char *controle, const char *rotulo, const char *campo)
{
    return {.controle = QString::fromLatin1(controle), .rotulo = QString::fromUtf8(rotulo), .campo = QString::fromLatin1(campo),
            .tamanho = 254, .obrigatorio = true};
}
} // namespace

TDefinicaoCadastro DefinicaoMaqECF()
{
    // Built by hand because it is a code with a lookup, not plain text. Both queries join emp to
    // par, so a code found in par but not in emp gets no description and stays out of the list.
    TEntradaCadastro empresa{.controle = QStringLiteral("DBEdit25"), .rotulo = QStringLiteral("Empresa"), .campo = QStringLiteral("maq_empparcod"),
                             .tipo = TipoEntrada::Codigo, .tamanho = 8, .obrigatorio = true,
                             .lookup = {.botao = QStringLiteral("bbEmp"), .dica = QStringLiteral("Listagem de Empresas"),
                                        .descricoes = {QStringLiteral("EditEmpDes")},
                                        .sqlDescricao = QStringLiteral("select pardes from emp join par on parcod=empparcod where empparcod=:0"),
                                        .sqlLista = QStringLiteral("select parcod,pardes from emp join par on parcod=empparcod where pardes like :0 order by pardes")}};
    TEntradaCadastro caixa = textoMaqECF("DBEdit3", "Caixa do ECF", "maq_ecf_cx");
    caixa.rotuloCampo = QStringLiteral("Caixa");
    return {.objeto = QStringLiteral("FormMaqECF"),
            .legenda = QStringLiteral("Manutenção de Impressoras ECF"),
            .titulo = QStringLiteral("IMPRESSORAS ECF"),
            .chaveMenu = QStringLiteral("formmaqecf"),
            .tabela = QStringLiteral("maq_ecf"),
            .chaves = {QStringLiteral("maq_ecf_id")},
            .sequencia = QStringLiteral("seq_maq_ecf"),
            .campoDescricao = QStringLiteral("maq_ecf_fab"),
            .textoEntidade = QStringLiteral("a Impressora ECF"),
            .sqlBusca = QStringLiteral("select maq_ecf_id,maq_ecf_fab from maq_ecf where maq_ecf_fab like :0 order by maq_ecf_fab"),
            .tituloListagem = QStringLiteral("Impressoras ECF"),
            .sqlListagem = QStringLiteral("select maq_ecf_id,maq_ecf_fab from maq_ecf order by maq_ecf_fab"),
            .dicaListagem = QStringLiteral("Listagem de Impressoras ECF"),
            .entradas = {textoMaqECF("DBEdit1", "Modelo", "maq_ecf_mod"), textoMaqECF("DBEdit2", "Nº Série - Fabricação", "maq_ecf_fab"), caixa,
                         empresa}};
}

TFormMaqECF::TFormMaqECF(QWidget *pai) : TFormCadastroSimples(DefinicaoMaqECF(), pai) {}
