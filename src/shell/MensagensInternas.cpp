#include "shell/MensagensInternas.h"

#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "framework/db/TransacaoAtomica.h"

namespace {

const QString kTextoCompleto = QStringLiteral(
    "coalesce(m.mens_texto1, '') || ' ' || coalesce(m.mens_texto2, '') || ' ' || coalesce(m.mens_texto3, '') || ' ' ||"
    " coalesce(m.mens_texto4, '') || ' ' || coalesce(m.mens_texto5, '') as mens_texto");

QString todosDestinatarios(const char *coluna)
{
    return QStringLiteral("(select array_to_string(array_agg(lower(p.parfan) order by p.parfan), '; ')"
                          " from mens_para t join par p on p.parcod = t.menspara_para"
                          " where t.menspara_mens_cod = m.mens_cod) as ")
           + QString::fromLatin1(coluna);
}

// A message list: its own leading columns, subject, time, every recipient, the text, the marks.
QString listaMensagens(const char *colunas, const char *todos, const char *resto)
{
    return QStringLiteral("select ") + QString::fromLatin1(colunas) + QStringLiteral(", m.mens_assunto, m.mens_dtlan, ")
           + todosDestinatarios(todos) + QStringLiteral(", ") + kTextoCompleto + QStringLiteral(", mp.menspara_dtreceb, mp.menspara_dtexc")
           + QString::fromLatin1(resto);
}

void executar(const QString &sql, const QVariantList &argumentos, TBancoDados *banco = nullptr)
{
    TConsulta q(sql, banco);
    q.definirParametros(argumentos);
    q.executar();
}

// One statement as its own unit of work: committed, or undone and raised.
void executarUnidade(const QString &sql, const QVariantList &argumentos)
{
    TTransacaoAtomica t;
    executar(sql, argumentos);
    t.confirmar();
}

QList<int> destinatariosValidos(const QList<int> &codigos)
{
    QList<int> r;
    for (int c : codigos)
        if (c > 0 && !r.contains(c)) r << c;
    return r;
}

} // namespace

FaltaMensagem ConferirNovaMensagem(const TNovaMensagem &m)
{
    if (destinatariosValidos(m.destinatarios).isEmpty()) return FaltaMensagem::Destinatario;
    if (m.assunto.trimmed().isEmpty()) return FaltaMensagem::Assunto;
    for (const QString &l : m.linhas)
        if (!l.trimmed().isEmpty()) return FaltaMensagem::Nenhuma;
    return FaltaMensagem::Texto;
}

QString TextoFaltaMensagem(FaltaMensagem falta)
{
    switch (falta) {
    case FaltaMensagem::Destinatario: return QStringLiteral("Informe o destinário!");
    case FaltaMensagem::Assunto: return QStringLiteral("Informe o assunto!");
    case FaltaMensagem::Texto: return QStringLiteral("Informe o texto da mensagem!");
    case FaltaMensagem::Nenhuma: break;
    }
    return {};
}

int GravarMensagemInterna(int remetente, const TNovaMensagem &m, TBancoDados *banco)
{
    if (m.linhas.size() > LinhasMensagem) throw Excecao(QStringLiteral("A mensagem tem no máximo 5 linhas de texto."));
    QVariantList valores{remetente, m.assunto};
    for (int i = 0; i < LinhasMensagem; ++i) valores << (m.linhas.value(i).isNull() ? QStringLiteral("") : m.linhas.value(i));
    TConsulta q(QStringLiteral("insert into mensagem (mens_cod, mens_dtlan, mens_de, mens_assunto,"
                               " mens_texto1, mens_texto2, mens_texto3, mens_texto4, mens_texto5)"
                               " values (nextval('mensagem_mens_cod_seq'), now(), :0, :1, :2, :3, :4, :5, :6)"
                               " returning mens_cod"),
                banco);
    q.definirParametros(valores);
    q.executar();
    q.primeiro();
    const int codigo = q.valorOuVazio(0).toInt();
    for (int para : destinatariosValidos(m.destinatarios))
        executar(QStringLiteral("insert into mens_para (menspara_mens_cod, menspara_para, menspara_dtreceb, menspara_dtexc)"
                                " values (:0, :1, null, null) on conflict do nothing"),
                 {codigo, para}, banco);
    return codigo;
}

int EnviarMensagemInterna(int remetente, const TNovaMensagem &m, TBancoDados *banco)
{
    const FaltaMensagem falta = ConferirNovaMensagem(m);
    if (falta != FaltaMensagem::Nenhuma) throw Excecao(TextoFaltaMensagem(falta));
    TTransacaoAtomica t(banco);
    const int codigo = GravarMensagemInterna(remetente, m, banco);
    t.confirmar();
    return codigo;
}

int ContarMensagensNovas(int parceiro, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("select count(distinct menspara_mens_cod) from mens_para where menspara_dtreceb is null"
                               " and menspara_dtexc is null and menspara_para = :0"),
                banco);
    q.definirParametros(parceiro);
    q.abrir();
    return q.valorOuVazio(0).toInt();
}

QString TextoMensagensNovas(int quantidade)
{
    if (quantidade <= 0) return QStringLiteral("Não há mensagens novas pra você.");
    if (quantidade == 1) return QStringLiteral("Há 1 nova mensagem pra você.");
    return QStringLiteral("Há %1 novas mensagens pra você.").arg(quantidade);
}

void MarcarMensagemLida(int mensagem, int parceiro)
{
    executarUnidade(QStringLiteral("update mens_para set menspara_dtreceb = now()"
                                   " where menspara_mens_cod = :0 and menspara_para = :1 and menspara_dtreceb is null"),
                    {mensagem, parceiro});
}

void ExcluirMensagemRecebida(int mensagem, int parceiro)
{
    executarUnidade(QStringLiteral("update mens_para set menspara_dtexc = now() where menspara_mens_cod = :0 and menspara_para = :1"),
                    {mensagem, parceiro});
}

QString SqlMensagensRecebidas()
{
    // the sender is joined loosely: a message of the system (sender without a party row) still shows
    return listaMensagens("mp.menspara_mens_cod, m.mens_de, de.parfan as de", "despara",
                          " from mens_para mp join mensagem m on m.mens_cod = mp.menspara_mens_cod"
                          " left join par de on de.parcod = m.mens_de"
                          " where mp.menspara_para = :0 and mp.menspara_dtexc is null"
                          " order by m.mens_dtlan desc, m.mens_cod desc");
}

QString SqlMensagensEnviadas()
{
    return listaMensagens("mp.menspara_mens_cod, mp.menspara_para, para.parfan as para", "parades",
                          " from mensagem m join mens_para mp on mp.menspara_mens_cod = m.mens_cod"
                          " left join par para on para.parcod = mp.menspara_para"
                          " where m.mens_de = :0"
                          " order by m.mens_dtlan desc, m.mens_cod desc, para.parfan limit ")
           + QString::number(LimiteMensagensEnviadas);
}

QString SqlDestinatarios()
{
    return QStringLiteral(
        "select cast(' ' as varchar) as check, tipo, destcod, coalesce(nullif(parfan, ''), pardes) as parfan from ("
        " select cast('SUP' as varchar(3)) as tipo, supparcod as destcod from supervisor join par on supparcod = parcod and parsit = 'A'"
        " union select 'RCA', rcaparcod from rca join par on rcaparcod = parcod and parsit = 'A'"
        " union select 'USU', usufunparcod from usu join par on usufunparcod = parcod and parsit = 'A'"
        ") as destinatario join par on destcod = parcod"
        " where tipo in (:0, :1, :2)"
        " group by tipo, destcod, parfan, pardes order by tipo, parfan");
}

QVariantList ParametrosDestinatarios(bool supervisor, bool vendedor, bool outros)
{
    if (!supervisor && !vendedor && !outros) supervisor = vendedor = outros = true;
    return {supervisor ? QStringLiteral("SUP") : QString(), vendedor ? QStringLiteral("RCA") : QString(),
            outros ? QStringLiteral("USU") : QString()};
}
