#include "registers/parties/party/ParceiroDuplicado.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/DocumentoParceiro.h"

namespace {
// The role table and key are the program's own (TPapelParceiro), never typed.
QString sqlPapel(const TPapelParceiro &p)
{
    return QStringLiteral("select ") + p.chave + QStringLiteral(" from ") + p.tabela + QStringLiteral(" where ") + p.chave +
           QStringLiteral(" = :0");
}
} // namespace

TParceiroExistente ProcurarParceiroDocumento(const QString &documento, const TPapelParceiro &papel, int exceto)
{
    TParceiroExistente r;
    const QString doc = ReduzirDocumento(documento);
    if (doc.isEmpty() || doc == SemDocumento) return r;
    auto c = AbrirConsulta(QStringLiteral("select parcod, pardes, parcnpjcpf from par where parcnpjcpf = :0 and parcod <> :1 "
                                          "order by parcod limit 1"),
                           {doc, exceto});
    if (c->vazia()) return r;
    r.parcod = c->inteiro(QStringLiteral("parcod"));
    r.pardes = c->texto(QStringLiteral("pardes")).trimmed();
    r.documento = c->texto(QStringLiteral("parcnpjcpf")).trimmed();
    r.temPapel = !papel.tabela.isEmpty() && ExisteRegistro(sqlPapel(papel), r.parcod);
    return r;
}

bool PermiteDocumentoRepetido()
{
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_permite_cpf_repetido from conf where confempparcod =:0"),
                                      EmpresaAtual)) == QLatin1String("S");
}

bool AceitaSegundoParceiro(const TPapelParceiro &papel) { return papel.documentoRepetidoPorConf && PermiteDocumentoRepetido(); }

QString PerguntaIncluirPapel(const TParceiroExistente &e)
{
    return e.pardes + QStringLiteral(" (") + FormatarCPFCNPJ(e.documento) + QStringLiteral(") já está cadastrado como parceiro.\r\n") +
           QStringLiteral("Deseja incluir seus dados neste cadastro? \r\n") +
           QStringLiteral("Atenção as alterações efetuadas neste registro serão canceladas!");
}

void TravarDocumentoNovoParceiro(const QString &documento, const TPapelParceiro &papel, int parcod)
{
    const QString doc = ReduzirDocumento(documento);
    if (doc.isEmpty() || doc == SemDocumento) return;
    ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('parcnpjcpf:' || :0))"), doc);
    if (AceitaSegundoParceiro(papel)) return;
    if (ProcurarParceiroDocumento(doc, papel, parcod).existe()) throw Excecao(QStringLiteral("Registro já Cadastrado!"));
}
