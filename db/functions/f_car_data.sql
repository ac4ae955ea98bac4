-- The date of a loading as the maps, manifests and listings show it: the start of its
-- earliest "MT" history row, or, for a loading that has none (loadings made by the invoicing
-- of an order or by the counter), the time it was created.
create or replace function f_car_data(p_carcod integer, p_empresa integer)
returns timestamp
language sql stable
as $$
    select coalesce(
        (select min(carsdhi) from cars
          where carscarcod = p_carcod and carscarempparcod = p_empresa and carscarsta = 'MT'),
        (select carcadhorario from car where carcod = p_carcod and carempparcod = p_empresa));
$$;
