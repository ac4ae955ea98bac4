#include "shell/ListaNovidades.h"

#include "framework/db/ConsultasSQL.h"

#include <QRegularExpression>

TNewsItemArray ListarNovidades(int usuario)
{
    TNewsItemArray r;
    auto c = AbrirConsulta(QStringLiteral("select n.id_news, n.titulo, n.mensagem, n.data_publicacao, n.prioridade from news n "
                                          "left join news_visto v on v.id_news = n.id_news and v.cod_usuario = :0 "
                                          "where v.id_news is null and n.ativo = true "
                                          "and n.data_publicacao >= (localtimestamp - interval '60 days') "
                                          "order by n.prioridade desc, n.data_publicacao desc limit 10"),
                           usuario);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TNewsItem n;
        n.id = c->inteiro(QStringLiteral("id_news"));
        n.titulo = c->texto(QStringLiteral("titulo"));
        n.mensagem = c->texto(QStringLiteral("mensagem"));
        n.dataPublicacao = c->dataHora(QStringLiteral("data_publicacao"));
        n.prioridade = c->inteiro(QStringLiteral("prioridade"));
        r << n;
    }
    return r;
}

bool DispensarNovidade(int idNews, int usuario)
{
    try {
        ExecutarComando(QStringLiteral("insert into news_visto (id_news, cod_usuario) values (:0, :1) "
                                       "on conflict (id_news, cod_usuario) do nothing"),
                        {idNews, usuario});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString TextoNovidade(const QString &mensagem)
{
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    QString t = mensagem;
    t.remove(marcacao);
    t.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    t.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return t.trimmed();
}

QColor CorPrioridadeNovidade(int prioridade)
{
    switch (prioridade) {
    case 0: return QColor(0, 64, 128);
    case 1: return QColor(255, 165, 0);
    case 2: return QColor(255, 69, 69);
    default: return QColor(160, 160, 160);
    }
}

QString DataNovidade(const QDate &data)
{
    static const char *const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    if (!data.isValid()) return {};
    return QStringLiteral("%1 de %2").arg(data.day(), 2, 10, QLatin1Char('0')).arg(QLatin1String(meses[data.month() - 1]));
}
