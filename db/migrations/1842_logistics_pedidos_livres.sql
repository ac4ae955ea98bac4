-- The orders still without a loading, by company and status: what the loading assembly lists
-- as candidates ("coalesce(pvcarcod, 0) = 0"), a small part of a company's orders.
create index if not exists pv_livre_carregamento on pv (pvempparcod, pvsta) where coalesce(pvcarcod, 0) = 0;
